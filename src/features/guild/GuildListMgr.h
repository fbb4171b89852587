#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

// The list and the ranking of guilds.
class GuildListMgr : public NormalPopup<GuildListMgr> {
 public:
  void Show() {}
  void ResetGuildList() {}
  void SetGuildList(int /*id*/, int /*isPublic*/, const std::string& /*name*/, const std::string& /*info*/,
                    int /*emblem0*/, int /*emblem1*/, int /*color0*/, int /*color1*/, int /*limit*/, int /*level*/,
                    int /*exp*/, int /*point*/) {}
  void SetGuildRank(int /*rank*/) {}
  void ShowGuildList() {}
  void SetScreen() {}
  void Click_Close() {}

  int _MyGuildIDX = 0, _MyGuildPublic = 0;
  std::string _MyGuildName, _MyGuildInfo;
  int _MyGuildEmblem0 = 0, _MyGuildEmblem1 = 0, _MyGuildColor0 = 0, _MyGuildColor1 = 0;
  int _MyGuildLimit = 0, _MyGuildLv = 0, _MyGuildExp = 0, _MyGuildPoint = 0;
  int _MyGuildRank = 0, _MyGuildPrevRank = 0, _MyGuildPrevPoint = 0, _MyGuildPrevLast = 0;
};

}  // namespace tenfold
