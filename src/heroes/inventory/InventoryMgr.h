#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The player's items and artifacts.
class InventoryMgr : public NormalPopup<InventoryMgr> {
 public:
  void NewInventory() {}
};

}  // namespace tenfold
