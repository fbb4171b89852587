#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Guidance.h"

namespace tenfold {

// The game guide.
class HeroInfoHelpMgr : public NormalPopup<HeroInfoHelpMgr> {
 public:
  void Show(HelpInfoType) {}
};

}  // namespace tenfold
