#pragma once

#include <string>

namespace tenfold {

/// The diamonds that founding a guild costs, and so does renaming it.
constexpr int kGuildPrice = 1000;

/// A guild's public flag: an open guild takes whoever meets its level limit, a private one takes applications.
constexpr int kOpenGuild = 0;
constexpr int kPrivateGuild = 1;

/// A row of the guild list. An emblem has two layers, 0 behind 1, each a shape in a colour of the palette.
struct ListedGuild {
  int _GuildIDX;
  int _GuildPublic;
  std::string _GuildName;
  std::string _GuildInfo;
  int _GuildEmblem0;
  int _GuildEmblem1;
  int _GuildColor0;
  int _GuildColor1;
  int _GuildLimit;  // The lowest level that may join, from 0.
  int _GuildLv;
  int _GuildExp;
  int _GuildPoint;
  int _GuildRank = 0;  // Known only from a ranking.
};

/// A member of a guild, or an applicant.
struct GuildMember {
  int _M_IDX;
  std::string _M_Name;
  int _M_Member;  // A GuildGrade.
  int _M_Lv;      // From 0, as is the stage.
  int _M_GuildPoint;
  int _M_Stage;
  std::string _M_LastLogin;
};

}  // namespace tenfold
