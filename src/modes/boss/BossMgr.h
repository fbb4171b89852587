#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

// The fight against the boss of a run.
class BossMgr : public SingleTon<BossMgr> {
 public:
  void ApplyData() {}
};

}  // namespace tenfold
