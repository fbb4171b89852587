#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Heroes.h"

namespace tenfold {

// The party editor.
class HeroListMgr : public NormalPopup<HeroListMgr> {
 public:
  void Show(PartyType) {}
};

}  // namespace tenfold
