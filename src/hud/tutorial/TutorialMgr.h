#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

// The overlay that guides a new player.
class TutorialMgr : public NormalPopup<TutorialMgr> {
 public:
  void CheckTutorial() {}
  void Click_NextStep() {}
  std::string _PlayingTutorial;
};

}  // namespace tenfold
