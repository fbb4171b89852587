#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The reveal of drawn cards.
class GachaEffectMgr : public NormalPopup<GachaEffectMgr> {
 public:
  void ClearItem() {}
  void AddItem(int /*type*/, int /*id*/, bool /*overlap*/) {}
  void Show() {}
};

}  // namespace tenfold
