#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// A season is a calendar week, and has that week's number.
int CurrentSeason(Context& context);

/// At start: begins the first season of a new database, and gives each channel without rivals its own.
void OpenSeasons(Context& context);

/// Once the week is over: saves the results of the arena, the battle points and the guilds, and starts them anew.
void AdvanceSeason(Context& context);

}  // namespace tenfold::server
