#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The current quest.
class QuestMgr : public NormalPopup<QuestMgr> {
 public:
  void Show() {}
};

}  // namespace tenfold
