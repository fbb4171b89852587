#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// The top of one of the channel's three leaderboards, and the asker's own place in it.
Json SelectRanking(Context& context, const Request& request);

}  // namespace tenfold::server
