#pragma once

namespace tenfold {

namespace ranking_type {
/// The leaderboards.
enum RankingType : int {
  Stage = 0,
  Rebirth = 1,
  Colosseum = 2,
};
}  // namespace ranking_type
using ranking_type::RankingType;

namespace guild_grade {
/// A player's standing in a guild.
enum GuildGrade : int {
  None = 0,
  Master = 1,
  Manager = 2,  // may approve, reject and expel
  Member = 3,
  Applicant = 4,
};
}  // namespace guild_grade
using guild_grade::GuildGrade;

}  // namespace tenfold
