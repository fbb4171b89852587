#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The menu bar under every battle scene.
class BottomUIMgr : public NormalPopup<BottomUIMgr> {
 public:
  void LabelSetting() {}
  void Click_Close() {}
};

}  // namespace tenfold
