#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The list of raids.
class RaidContentMgr : public NormalPopup<RaidContentMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
