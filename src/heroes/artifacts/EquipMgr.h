#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The equipped artifacts.
class EquipMgr : public NormalPopup<EquipMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
