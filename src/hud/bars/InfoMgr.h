#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// Explains the HUD before a new player's first stage.
class InfoMgr : public NormalPopup<InfoMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
