#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The calendar of daily rewards.
class AttendanceMgr : public NormalPopup<AttendanceMgr> {
 public:
  bool _New = false;
};

}  // namespace tenfold
