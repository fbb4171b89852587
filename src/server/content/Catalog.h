#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/protocol/Request.h"

namespace tenfold::server {

inline constexpr int kPartySize = 4;
inline constexpr int kNone = -1;
inline constexpr int kNoChannel = 0;
inline constexpr int kGold = 2;            // item id
inline constexpr int kPermanentGoals = 2;  // achievement category

/// What the server's rules need to know of the content, read once at start.
struct Catalog {
  struct Hero {
    int awaken, grade, maxAwaken, maxGrade;
    bool ownable;
  };
  struct Artifact {
    int grade, awaken, maxEnchant;
  };
  struct GachaReward {
    int type, id, weight;
  };
  struct Coupon {
    int title, info;  // text ids of the mails
    std::array<int, 3> types, ids, values;
  };
  /// A computer-made player. Its score and points are typical ones, varied each season.
  struct Rival {
    std::string name;
    int level, stage, rebirths, score, points, heroes, grade, awaken, artifacts, enchant;
    int guild;  // row of the rival guilds or kNone; a guild's first rival is its master
  };
  struct RivalGuild {
    std::string name, info;
    int levelLimit, emblem0, emblem1, color0, color1;
  };

  explicit Catalog(const std::filesystem::path& contentFolder);

  /// The row count of a sheet.
  int Rows(std::string_view sheet) const;
  /// The ids that a mail's attachment of this kind may have.
  Range AttachmentIds(int itemType) const;

  std::vector<Hero> heroes;
  std::vector<Artifact> artifacts;
  std::array<std::vector<GachaReward>, 5> gachaPackages;
  std::vector<int> ticketLimits;
  std::array<int, 12> attendanceDays{};  // by month
  std::array<int, 3> goals{};            // by category: daily goals, weekly goals, permanent chains
  std::array<int, 2> exchangerOffers{};  // entries of the fixed and of the rolled list
  int dungeonContents = 0;
  int channels = 0;

  std::vector<int> starters;  // the heroes of a new account
  double startingGold = 0;

  std::set<std::string> bannedWords;
  std::map<std::string, Coupon> coupons;
  std::vector<Rival> rivals;
  std::vector<RivalGuild> rivalGuilds;

 private:
  void ReadSheets(const std::filesystem::path& folder);
  void ReadServerContent(const std::filesystem::path& folder);

  std::map<std::string, int, std::less<>> rowCounts_;
};

}  // namespace tenfold::server
