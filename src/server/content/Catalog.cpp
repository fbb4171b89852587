/*
 * Reads the content folder's CSV sheets once, in the constructor, into vectors, arrays and maps
 * that are looked up by row number, group or name. ReadSheets must run before ReadServerContent:
 * it counts the rows of each sheet and fills the gacha packages, and the coupon checks take their
 * ranges of valid ids from both. Cells are read by column number, so moving a column in a sheet
 * means changing its number here.
 */
#include "server/content/Catalog.h"

#include <algorithm>

#include "common/SheetReader.h"
#include "common/Text.h"

namespace tenfold::server {
namespace {

// A reader made in the head of a range-for lives until that loop ends, so the callers need not
// keep it.
SheetReader Sheet(const std::filesystem::path& folder, const std::string& name) {
  return {name, ReadWholeFile(folder / (name + ".csv"))};
}

// The element of `groups` that a cell selects.
auto& GroupOf(const SheetRow& row, int column, auto& groups) {
  // Checked before the cell is used as an index, which the array itself does not check. The five
  // gacha packages, for example, admit 0 to 4.
  if (!Range::Rows(std::size(groups)).Contains(row.Int(column))) row.Fail(column, "is out of range");
  return groups[row.Int(column)];
}

}  // namespace

Catalog::Catalog(const std::filesystem::path& contentFolder) {
  ReadSheets(contentFolder / "sheets");
  ReadServerContent(contentFolder / "server");
  for (const SheetRow& row : Sheet(contentFolder / "text/CSV", "Word")) bannedWords.insert(row.Text(0));
}

// A missing sheet throws rather than counting as empty.
int Catalog::Rows(std::string_view sheet) const {
  const auto count = rowCounts_.find(sheet);
  if (count == rowCounts_.end()) throw std::runtime_error("the sheet " + std::string(sheet) + " is missing");
  return count->second;
}

// Usable only once the counts and packages are read. A gacha id selects a package, not a row of
// the Gacha sheet, and a type without a case here accepts any id.
Range Catalog::AttachmentIds(int itemType) const {
  enum { kGoods = 0, kHero = 1, kArtifact = 2, kTreasure = 4, kGacha = 6 };
  switch (itemType) {
    case kGoods:
      return Range::Rows(Rows("item"));
    case kHero:
      return Range::Rows(Rows("Hero"));
    case kArtifact:
      return Range::Rows(Rows("Artifact"));
    case kTreasure:
      return Range::Rows(Rows("RewardBox"));
    case kGacha:
      return Range::Rows(gachaPackages.size());
    default:
      return kAnyInt;
  }
}

void Catalog::ReadSheets(const std::filesystem::path& folder) {
  constexpr size_t kStarterCount = 3;
  constexpr int kFairyLevelsAffordable = 20;  // the tutorial buys one of these, whichever the fairy has reached

  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".csv") continue;
    const std::string text = ReadWholeFile(entry.path());
    // The header is not a row, so 41 lines count as 40. The key is the file name without its
    // extension: Hero.csv is found as "Hero".
    rowCounts_[entry.path().stem().string()] = static_cast<int>(SplitTextLines(text).size()) - 1;
  }
  channels = Rows("Channel") - 1;  // row 0 stands for no channel

  for (const SheetRow& row : Sheet(folder, "Hero")) {
    heroes.push_back({.awaken = row.Int(4),
                      .grade = row.Int(5),
                      .maxAwaken = row.Int(31),
                      .maxGrade = row.Int(32),
                      .ownable = row.Int(27) >= 0});
    // Picks the first three ownable heroes in sheet order: with ownable ones at positions 0, 2, 3
    // and 5, the starters are 0, 2 and 3.
    if (heroes.back().ownable && starters.size() < kStarterCount) starters.push_back(row.Position());
  }
  if (starters.size() < kStarterCount) throw SheetError("sheet Hero has too few ownable heroes for a new account");

  for (const SheetRow& row : Sheet(folder, "Artifact")) {
    artifacts.push_back({.grade = row.Int(3), .awaken = row.Int(4), .maxEnchant = row.Int(10)});
  }
  for (const SheetRow& row : Sheet(folder, "Gacha")) {
    const GachaReward reward{.type = row.Int(2), .id = row.Int(3), .weight = row.Int(4)};
    // A row without a positive weight is dropped before its package cell is looked at.
    if (reward.weight > 0) GroupOf(row, 1, gachaPackages).push_back(reward);
  }
  for (const SheetRow& row : Sheet(folder, "Fairy")) {
    // Keeps the highest price among these rows, so prices of 100, 300 and 200 give 300.
    if (row.Position() < kFairyLevelsAffordable) startingGold = std::max(startingGold, row.Double(3));
  }
  for (const SheetRow& row : Sheet(folder, "ChargedItem")) ticketLimits.push_back(row.Int(1));
  for (const SheetRow& row : Sheet(folder, "Attendance")) ++GroupOf(row, 1, attendanceDays);
  for (const SheetRow& row : Sheet(folder, "Achievement_Period")) ++GroupOf(row, 3, goals);
  // Adds to the same array as the loop above, at index 2, and counts just the rows whose flag is
  // set.
  for (const SheetRow& row : Sheet(folder, "Achievement")) goals[kPermanentGoals] += row.Bool(3) ? 1 : 0;
  for (const SheetRow& row : Sheet(folder, "Secret_Store")) {
    // Adds the weight, not the row: weights of 3 and 2 in one list make 5 entries.
    if (const int weight = row.Int(12); weight > 0) GroupOf(row, 10, exchangerOffers) += weight;
  }
  // Contents are numbered from 0, so a highest number of 4 makes 5.
  for (const SheetRow& row : Sheet(folder, "Dungeon")) dungeonContents = std::max(dungeonContents, row.Int(3) + 1);
}

void Catalog::ReadServerContent(const std::filesystem::path& folder) {
  constexpr int kCouponLength = 16;

  for (const SheetRow& row : Sheet(folder, "Coupons")) {
    if (CountCharacters(row.Text(0)) != kCouponLength) row.Fail(0, "does not have 16 characters");
    // A code that appears twice ends with the values of its later row, which overwrite the same
    // entry.
    Coupon& coupon = coupons[row.Text(0)];
    int column = row.ReadFrom(1, coupon.title, coupon.info);
    for (size_t i = 0; i < coupon.types.size(); ++i) {
      column = row.ReadFrom(column, coupon.types[i], coupon.ids[i], coupon.values[i]);
      // By now `column` is past the reward's type, id and value, so two back is the id: the first
      // reward fills columns 3 to 5, `column` is 6, and the id is in 4.
      if (!AttachmentIds(coupon.types[i]).Contains(coupon.ids[i])) row.Fail(column - 2, "names no such reward");
    }
  }
  for (const SheetRow& row : Sheet(folder, "Guilds")) {
    RivalGuild& guild = rivalGuilds.emplace_back();
    row.Read(guild.name, guild.info, guild.levelLimit, guild.emblem0, guild.emblem1, guild.color0, guild.color1);
  }
  for (const SheetRow& row : Sheet(folder, "Rivals")) {
    Rival& rival = rivals.emplace_back();
    // The fields stand in column order from 0, and the numbers given to Fail below depend on it:
    // `heroes` is column 6, `guild` column 11.
    row.Read(rival.name, rival.level, rival.stage, rival.rebirths, rival.score, rival.points, rival.heroes, rival.grade,
             rival.awaken, rival.artifacts, rival.enchant, rival.guild);
    if (!Range{1, kPartySize}.Contains(rival.heroes)) row.Fail(6, "is not a party's size");
    // Needs the Guilds sheet read first, as above.
    if (!Range::RowsOrNone(rivalGuilds.size()).Contains(rival.guild)) row.Fail(11, "is not a row of Guilds");
  }
}

}  // namespace tenfold::server
