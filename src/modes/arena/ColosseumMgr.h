#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

// The arena fight.
class ColosseumMgr : public SingleTon<ColosseumMgr> {
 public:
  int _Phase = 0;
};

}  // namespace tenfold
