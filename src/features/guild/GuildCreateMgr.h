#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// Founding and editing a guild.
class GuildCreateMgr : public NormalPopup<GuildCreateMgr> {
 public:
  void Change() {}
  void Click_Close() {}
};

}  // namespace tenfold
