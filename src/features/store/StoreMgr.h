#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Store.h"

namespace tenfold {

// The store.
class StoreMgr : public NormalPopup<StoreMgr> {
 public:
  void Show(StoreType, int /*tab*/) {}
};

}  // namespace tenfold
