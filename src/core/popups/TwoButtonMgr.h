#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The confirmation box.
class TwoButtonMgr : public NormalPopup<TwoButtonMgr> {
 public:
  void Show(Action /*ok*/, Action /*close*/, int /*btnOK*/, int /*btnClose*/, int /*title*/, int /*info*/) {}
};

}  // namespace tenfold
