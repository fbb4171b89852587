/*
 * Builds the list of tables and columns that the game may write, taking many of the allowed ranges
 * from the size of the catalog's sheets. Small helpers make the common kinds of column, and the
 * constructor puts them together into `tables_`, which the lookups here only read. A generic
 * request goes through For, which finds the table it names and refuses a kind of access that the
 * table does not declare. Limits that depend on another member of the request sit in the check
 * lambdas. Those lambdas and the player name's column refer to the catalog, so it must outlive
 * this object.
 */
#include "server/storage/Tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/content/Catalog.h"
#include "server/rules/Names.h"

namespace tenfold::server {
namespace {

constexpr Range kOnlyZero{0, 0};
// The lower bound of 1 shuts out an empty name.
constexpr Range kNameLength{1, 64};
constexpr Range kArtifactAwakenings{0, 5};
constexpr int kEnchantsPerAwakening = 5;

Column Count(std::string name) { return {std::move(name), kNotNegative}; }
// Sets no range, since a Column's range is about an Int's value or a Text's length.
Column Number(std::string name) { return {.name = std::move(name), .type = Column::Type::Number}; }
Column Name(std::string name) { return {std::move(name), kNameLength, Column::Type::Text}; }
// Shown to other players in rankings, the arena and guilds.
Column PlayerName(const Catalog& catalog) {
  // The range stays at its default, so it is PlayerNameFault that decides whether a name will do.
  // It gets the account as well as the text.
  return {.name = "Name", .type = Column::Type::Text, .fault = [&catalog](std::string_view text, int account) {
            return PlayerNameFault(catalog, text, account);
          }};
}
// The assignment becomes part of the SQL as it stands, so it must be a constant of the program,
// with the request's value entering only through `?`.
Column Applied(std::string name, Range range, std::string assignment) {
  return {std::move(name), range, Column::Type::Int, std::move(assignment)};
}

std::vector<Column> WithParties(std::vector<Column> columns, std::initializer_list<const char*> parties, int heroes) {
  for (const char* party : parties) {
    // Slots count from 0, so the party "HeroSlot" gives HeroSlot0, HeroSlot1 and so on. RowsOrNone
    // lets a slot stay without a hero.
    for (int slot = 0; slot < kPartySize; ++slot)
      columns.push_back({fmt::format("{}{}", party, slot), Range::RowsOrNone(heroes)});
  }
  return columns;
}

// Points are capped rather than overflowing: 2147483640 plus 100 stores 2147483647. The BETWEEN in
// GuildPoint counts as 1 or 0, so 50 points add 50 for Member 2 and nothing for Member 0.
std::vector<Column> PlayerColumns(const Catalog& catalog) {
  return WithParties(
      {
          PlayerName(catalog),
          {"Lv", Range::Rows(catalog.Rows("Player_Lv"))},
          Count("Exp"),
          Count("Quest"),
          Count("Stage"),
          Count("Floor"),
          Count("Resurrection"),
          {"Temple", Range::RowsOrNone(catalog.Rows("Temple"))},
          {"Dungeon", {0, 3}},
          {"Tower", kFlag},
          Number("AutoSkill"),
          {"PlaySpeed", {0, 3}},
          Number("PlaySpeedTime"),
          {"Fairy", Range::Rows(catalog.Rows("FairyAlbum"))},
          Count("FairyLv"),
          Number("FairyWorkTime"),
          // Points are amounts to add; guild points count only while one is a member.
          Applied("BattlePoint", kNotNegative, "BattlePoint = min(BattlePoint + ?, 2147483647)"),
          Applied("GuildPoint", kNotNegative,
                  "GuildPoint = min(GuildPoint + ? * (Member BETWEEN 1 AND 3), 2147483647)"),
          // A season's reward can only be marked as claimed.
          {"GuildReward", kOnlyZero},
          Applied("C_Rank", kOnlyZero, "SaveRank = nullif(?, 0), SaveScore = NULL, SaveLast = NULL"),
          Applied("B_Rank", kOnlyZero, "SaveBattleRank = nullif(?, 0), SaveBattleScore = NULL, SaveBattleLast = NULL"),
      },
      {"HeroSlot", "T_HeroSlot"}, catalog.Rows("Hero"));
}

}  // namespace

Tables::Tables(const Catalog& catalog) {
  using enum Table::Access;
  constexpr int kExchangerSlots = 20;
  constexpr int kEventGoalTypes = 30;
  // Runs only inside the constructor, so it may capture everything by reference. The checks below
  // are stored and outlive it, which is why they capture the catalog alone.
  const auto row = [&](const char* name, const char* sheet) { return Column{name, Range::Rows(catalog.Rows(sheet))}; };
  const Column category{"A_Category", Range::Rows(catalog.goals.size())};

  // Heroes and artifacts are fielded by other players' games, so they must be ones that can exist.
  const auto checkHero = [&catalog](const Request& request) {
    // H_IDX serves as an index here, so its own range, declared with the key, has to hold before
    // this check runs.
    const Catalog::Hero& hero = catalog.heroes[request.Int("H_IDX")];
    if (!hero.ownable) throw Refusal("the hero cannot be owned");
    // The result is dropped, as the call is made for its range. The larger of the two grades is
    // the limit because a hero may start above maxGrade: grade 4 with maxGrade 3 allows 0 to 4.
    request.Int("H_Grade", {0, std::max(hero.grade, hero.maxGrade)});
    request.Int("H_Awaken", {0, std::max(hero.awaken, hero.maxAwaken)});
  };
  const auto checkArtifact = [&catalog](const Request& request) {
    const Catalog::Artifact& artifact = catalog.artifacts[request.Int("A_Type")];
    // The ceiling supposes full awakening: a maxEnchant of 10 gives 10 + 5 * 5 = 35.
    request.Int("A_Enchant", {0, artifact.maxEnchant + kArtifactAwakenings.highest * kEnchantsPerAwakening});
  };
  const auto checkOffer = [&catalog](const Request& request) {
    // S_Limit selects which list of offers S_Num counts in, so the column itself declares no
    // range.
    request.Int("S_Num", Range::Rows(catalog.exchangerOffers[request.Int("S_Limit")]));
  };
  const auto checkGoal = [&catalog](const Request& request) {
    // Categories differ in their number of goals, so A_Num can be judged only together with
    // A_Category.
    request.Int("A_Num", Range::Rows(catalog.goals[request.Int("A_Category")]));
  };

  // clang-format off
  tables_ = {
    {"T_Login", kUpdate, {}, {{"Channel", {1, catalog.channels}}}},
    {"T_Player", kUpdate, {}, PlayerColumns(catalog)},

    {"T_Tutorial", kUpsert, {Name("TutoName")}},
    {"T_Connection", kUpsert, {Count("C_IDX")}},
    {"T_SecretStore", kUpsert, {{"S_Tab", kOnlyZero}, {"Num", Range::Rows(kExchangerSlots)}},
        {{"S_Num"}, {"S_Limit", kFlag}, {"S_Cnt"}}, checkOffer},
    {"T_Dungeone", kUpsert, {{"D_ContentType", Range::Rows(catalog.dungeonContents)}},
        {Count("D_EntranceCount"), Count("D_BuyCount")}},
    {"T_ResetItem", kUpsert, {row("RI_IDX", "ResetItem")}, {{"RI_Value"}, {"RI_Reset"}}},
    {"T_StoreDaily", kUpsert, {row("PackageID", "Package")}, {Count("SD_Cnt")}},
    {"T_ChargedItem", kUpsert, {row("CI_IDX", "ChargedItem")}, {{"CI_Cnt"}, Number("CI_Time")}},
    {"T_PlayerSkill", kUpsert, {row("S_IDX", "Player_Skill")}, {{"S_Enchant", {.lowest = kNone}}}},
    {"T_AchievementChecker", kUpsert, {category, {"A_Num"}}, {Count("A_Checker")}, checkGoal},
    {"T_AchievementValue", kUpsert, {category, row("A_Type", "Achievement_Type")}, {Number("A_Value")}},
    {"T_EventValue", kUpsert, {{"E_Type", Range::Rows(kEventGoalTypes)}}, {{"E_Value"}}},
    {"T_EventCheck", kUpsert, {row("E_IDX", "Event")}, {{"E_Check", kFlag}}},
    {"T_ExplorationTime", kUpsert, {row("ET_IDX", "Exploration")}, {Number("ET_Time")}},

    {"T_ExplorationHero", kInsert | kDelete, {row("EH_IDX", "Exploration"), row("EH_Hero", "Hero")}, {{"Log", kFlag}}},
    {"T_ResurrectionLog", kInsert, {},
        {{"Log", kFlag}, Count("R_Stage"), Count("R_AD"), Count("R_Diamond"), Number("R_Item")}},
    {"T_PackageLog", kInsert, {},
        {{"Log", kFlag}, {"P_IDX", Range::RowsOrNone(catalog.Rows("Package"))}, Count("P_MarketType"),
         {"P_ProductID", kNotNegative, Column::Type::Text}}},

    {"T_Artifact", kDelete, {Count("A_IDX")},
        {row("A_Type", "Artifact"), {"A_Enchant"}, {"A_Awaken", kArtifactAwakenings}, {"A_Equip", kFlag}, {"A_Log"}},
        checkArtifact},
    {"T_Hero", kDedicated, {row("H_IDX", "Hero")}, {Count("H_Lv"), {"H_Grade"}, {"H_Awaken"}, {"H_Log"}}, checkHero},
    {"T_Resource", kDedicated, {row("R_IDX", "item")}, {Number("R_Cnt")}},
    {"T_Colosseum", kDedicated, {},
        WithParties({Count("C_Win"), Count("C_Cnt"), Count("C_Score")}, {"C_HeroSlot"}, catalog.Rows("Hero"))},
  };
  // clang-format on
}

// Ignores access, so it also finds the kDedicated tables. The reference points into `tables_` and
// lives as long as this object.
const Table& Tables::Named(std::string_view name) const {
  const auto table = std::ranges::find(tables_, name, &Table::name);
  if (table == tables_.end()) throw Refusal("no writable table " + Quoted(name));
  return *table;
}

const Table& Tables::For(const Request& request, Table::Access access) const {
  const Table& table = Named(request.Text("Table"));
  // Access is a set of bits. T_ExplorationHero has 4 | 8 = 12, so kDelete (8) passes and kUpsert
  // (2) is refused. A kDedicated table has 0 and fails for every kind.
  if (!(table.access & access)) throw Refusal(table.name + " cannot be written this way");
  return table;
}

}  // namespace tenfold::server
