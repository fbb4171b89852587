#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// Gives a mail, described by the members of an insert request, an id and an expiry.
void DeliverMail(Context& context, int account, const Request& mail);

Json InsertMail(Context& context, const Request& request);
Json UpdateMail(Context& context, const Request& request);
Json DeleteMail(Context& context, const Request& request);
Json SelectMail(Context& context, const Request& request);

}  // namespace tenfold::server
