#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// Redeems a code once per account. The game mails itself the rewards that the reply names.
Json CheckCoupon(Context& context, const Request& request);

}  // namespace tenfold::server
