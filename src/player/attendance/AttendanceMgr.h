#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The calendar of daily rewards.
class AttendanceMgr : public NormalPopup<AttendanceMgr> {
 public:
  void Show() {}
  bool _New = false;
};

}  // namespace tenfold
