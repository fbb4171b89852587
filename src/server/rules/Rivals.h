#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

// Computer-made rivals and their guilds give a lone player an arena, rankings and guilds to join. They are ordinary
// accounts that nobody can sign in to.

/// Creates them in each channel that has none.
void SettleRivals(Context& context);

/// Gives all of them fresh parties, scores and points for a new season.
void RefreshRivals(Context& context);

}  // namespace tenfold::server
