#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// The writes by which the game keeps its own account up to date.
Json UpdateTable(Context& context, const Request& request);
Json UpsertTable(Context& context, const Request& request);
Json InsertTable(Context& context, const Request& request);
Json DeleteTable(Context& context, const Request& request);
Json UpsertResource(Context& context, const Request& request);
Json ResetResource(Context& context, const Request& request);
Json UpdateHero(Context& context, const Request& request);
Json ResetHero(Context& context, const Request& request);
Json UpdateArtifact(Context& context, const Request& request);
Json UpdateFairy(Context& context, const Request& request);

}  // namespace tenfold::server
