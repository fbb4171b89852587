#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The entrance to the event stage.
class EventContentMgr : public NormalPopup<EventContentMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
