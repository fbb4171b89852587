#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

// One guild and its members.
class GuildInfoMgr : public NormalPopup<GuildInfoMgr> {
 public:
  void ResetMember() {}
  void SetGuild(int /*isPublic*/, const std::string& /*name*/, const std::string& /*info*/, int /*emblem0*/,
                int /*emblem1*/, int /*color0*/, int /*color1*/, int /*limit*/, int /*level*/, int /*exp*/,
                int /*point*/) {}
  void SetMember(int /*id*/, const std::string& /*name*/, int /*grade*/, int /*level*/, int /*guildPoint*/,
                 int /*stage*/, const std::string& /*lastLogin*/) {}
  void RemoveMember(int /*position*/) {}
  void SetMemberMember(int /*position*/, int /*grade*/) {}
  void SetList() {}
  void SetScreen() {}
  void Click_Close() {}
};

}  // namespace tenfold
