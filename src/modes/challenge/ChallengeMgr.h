#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The menu of side modes.
class ChallengeMgr : public NormalPopup<ChallengeMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
