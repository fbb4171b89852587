#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The event missions.
class EventMgr : public NormalPopup<EventMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
