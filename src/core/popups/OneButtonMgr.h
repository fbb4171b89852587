#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The message box.
class OneButtonMgr : public NormalPopup<OneButtonMgr> {
 public:
  void Show(Action, int /*button*/, int /*title*/, int /*info*/) {}
  void Show(Action, int /*button*/, int /*title*/, int /*info*/, int /*itemType*/, int /*itemIDX*/,
            double /*itemValue*/, int /*timer*/) {}
};

}  // namespace tenfold
