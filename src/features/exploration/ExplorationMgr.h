#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The towns of the expeditions.
class ExplorationMgr : public NormalPopup<ExplorationMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
