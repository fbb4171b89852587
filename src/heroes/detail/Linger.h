#pragma once

#include <algorithm>
#include <functional>

#include "host/runtime/Clock.h"
#include "host/runtime/Routine.h"

namespace tenfold {

/// A wait within a presentation. It follows the play speed but never stands still, since a presentation covers
/// whatever may have paused the game. It ends early once `skipped` holds.
inline Routine Linger(float seconds, std::function<bool()> skipped = {}) {
  for (float waited = 0; waited <= seconds && !(skipped && skipped());) {
    co_await NextFrame();
    waited += std::max(GameClock().Delta(), GameClock().RealDelta());
  }
}

}  // namespace tenfold
