#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The screen on which the heroes and the fairy gain levels.
class HeroAndFairyMgr : public NormalPopup<HeroAndFairyMgr> {
 public:
  void Show() {}
  void StartWork() {}
};

}  // namespace tenfold
