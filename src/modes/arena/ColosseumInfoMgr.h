#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The entrance to the arena.
class ColosseumInfoMgr : public NormalPopup<ColosseumInfoMgr> {
 public:
  void SetScreen() {}
  void Show() {}
};

}  // namespace tenfold
