#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The options.
class OptionMgr : public NormalPopup<OptionMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
