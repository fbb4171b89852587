#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The three opponents on offer.
class OpponentListMgr : public NormalPopup<OpponentListMgr> {
 public:
  void SetScreen() {}
  void EnterChallenge() {}
  void Click_Close() {}
};

}  // namespace tenfold
