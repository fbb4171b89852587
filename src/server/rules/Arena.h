#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// The asker's standing, last season's result and tickets: part of the snapshot and of a "Reset" answer.
Json ArenaMembers(Context& context);

Json CheckColosseum(Context& context, const Request& request);
Json UpdateColosseum(Context& context, const Request& request);
Json SelectOpponent(Context& context, const Request& request);

}  // namespace tenfold::server
