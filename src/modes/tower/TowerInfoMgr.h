#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The entrance to the tower.
class TowerInfoMgr : public NormalPopup<TowerInfoMgr> {
 public:
  void SetScreen() {}
  void Show() {}
};

}  // namespace tenfold
