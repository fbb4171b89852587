#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The busy indicator.
class WaitingMgr : public NormalPopup<WaitingMgr> {
 public:
  enum class Positions { Bottom };

  void Show(int /*message*/, Positions, bool /*showText*/) { Open(); }
};

}  // namespace tenfold
