#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Goals.h"
#include "host/runtime/List.h"

namespace tenfold {

// The list of daily, weekly and permanent goals.
class AchieveMgr : public NormalPopup<AchieveMgr> {
 public:
  void Show() {}
  void SetAlarm(const Array<bool, kAchieveTypeCount>&) {}
};

}  // namespace tenfold
