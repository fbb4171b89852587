#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// The channel's guilds by points, all of them or those whose name contains a text, and the asker's own.
Json SelectGuild(Context& context, const Request& request);

/// One guild with its members, and the asker's membership.
Json SelectGuildInfo(Context& context, const Request& request);

}  // namespace tenfold::server
