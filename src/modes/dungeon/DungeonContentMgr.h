#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The list of daily dungeons.
class DungeonContentMgr : public NormalPopup<DungeonContentMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
