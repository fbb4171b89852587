#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The player's items and artifacts.
class InventoryMgr : public NormalPopup<InventoryMgr> {
 public:
  void Show() {}
  bool _New = false;
  void NewInventory() {}
};

}  // namespace tenfold
