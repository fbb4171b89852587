#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Store.h"

namespace tenfold {

// The store.
class StoreMgr : public NormalPopup<StoreMgr> {
 public:
  Array<bool, 1> _NewPoint{};
  bool _IsGachaFree = false;
  void Show(StoreType, int /*tab*/) {}
};

}  // namespace tenfold
