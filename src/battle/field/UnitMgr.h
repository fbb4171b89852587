#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

// The fighters on the field.
class UnitMgr : public SingleTon<UnitMgr> {
 public:
  int GetHeroListCnt() const { return 0; }
};

}  // namespace tenfold
