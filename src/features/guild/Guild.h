#pragma once

#include <string>

namespace tenfold {

/// The diamonds that founding a guild costs, and so does renaming it.
constexpr int kGuildPrice = 1000;

/// Two layers, 0 behind 1, each a shape in a colour of the palette.
struct EmblemDesign {
  int _Emblem0 = 0;
  int _Emblem1 = 0;
  int _Color0 = 0;
  int _Color1 = 0;
};

/// A guild as the server last described it.
struct Guild {
  static constexpr int kOpen = 0;
  static constexpr int kPrivate = 1;

  int _IDX = -1;
  int _Public = kOpen;
  std::string _Name;
  std::string _Info;
  EmblemDesign _Emblem;
  int _Limit = 0;  // The lowest level that may join, from 0.
  int _Lv = 0;
  int _Point = 0;
  int _Rank = 0;  // Known only from a ranking.
};

/// How a guild ended the last season.
struct GuildSeason {
  int _PrevRank = 0;  // 0 or less if it took no part.
  int _PrevPoint = 0;
  int _PrevLast = 0;  // How many guilds were ranked.
};

/// A member of a guild, or an applicant.
struct GuildMember {
  int _IDX = 0;
  std::string _Name;
  int _Member = 0;  // A GuildGrade.
  int _Lv = 0;      // From 0, as is the stage.
  int _Stage = 0;
  int _GuildPoint = 0;
  std::string _LastLogin;
};

}  // namespace tenfold
