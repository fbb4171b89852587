#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The party effects.
class TeamColorMgr : public NormalPopup<TeamColorMgr> {
 public:
  void Show(int /*partyEffectType*/) {}
};

}  // namespace tenfold
