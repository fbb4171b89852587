#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

// The top bar of the stage.
class StageUIMgr : public SingleTon<StageUIMgr> {
 public:
  void SetScreen() {}
  void SetNewbeeIcon(bool) {}
};

}  // namespace tenfold
