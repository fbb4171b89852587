#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The notice of a new account level.
class LvUPEffectMgr : public NormalPopup<LvUPEffectMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
