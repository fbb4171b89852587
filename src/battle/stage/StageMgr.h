#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

// The battle of the endless stages.
class StageMgr : public SingleTon<StageMgr> {
 public:
  void ApplyData() {}
};

}  // namespace tenfold
