/*
 * Reads the real clock under realTime, and the game's otherwise.
 */
#include "host/world/Visual.h"

#include "host/runtime/Clock.h"

namespace tenfold {

double Visual::Now() const { return realTime ? GameClock().RealNow() : GameClock().Now(); }

}  // namespace tenfold
