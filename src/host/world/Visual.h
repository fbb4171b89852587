#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

/// What the world's renderer draws: a model, particles or scenery. One that is switched off is not drawn.
class Visual : public Component {
 public:
  /// Runs on real seconds, so that it moves while the game is paused. Set it before playing.
  bool realTime = false;

 protected:
  /// Visuals do nothing from frame to frame: they note when something began, and the rest follows from this.
  double Now() const;
};

}  // namespace tenfold
