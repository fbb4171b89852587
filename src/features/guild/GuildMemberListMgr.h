#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The management of a guild's applicants and members.
class GuildMemberListMgr : public NormalPopup<GuildMemberListMgr> {
 public:
  void SetScreen() {}
  void Click_Close() {}
};

}  // namespace tenfold
