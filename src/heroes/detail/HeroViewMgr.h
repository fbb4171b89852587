#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The hero book.
class HeroViewMgr : public NormalPopup<HeroViewMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
