/*
 * Checks the sheets behind the fights and the town: stage scripts, zones, dungeons, raids, tower
 * floors and explorations. CheckStages runs the parts in turn, and each reports on the cell at
 * fault and goes on. The parts mostly stand alone, but CheckZones joins sheets: it first indexes
 * the rows of Ep_Zone by mode, place and zone number, then asks that index for the zones that
 * episodes, dungeons, raids, tower floors and the event need.
 */
#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "content/Rules.h"
#include "core/types/Heroes.h"
#include "core/types/Items.h"
#include "core/types/Store.h"

namespace tenfold::check {
namespace {

enum Mode { kStage, kDungeon, kRaid, kTower, kEvent };

constexpr int kStageSteps = 8, kFightStep = 1;
constexpr int kGridZones = 9, kTowerWaves = 5;
constexpr int kZoneGroups = 5, kMostEnemies = 8, kMostTowerEnemies = 16;
constexpr int kDungeons = 3, kDungeonDifficulties = 3;
constexpr int kRaids = 3, kRaidDifficulties = 4;
constexpr int kEveryDay = 127;

// Loop rows must form the tail of the sheet: _Loop values 0, 0, 1, 1 pass, while 0, 1, 0 is
// reported at the third row. Every stage needs at least one step equal to kFightStep among its
// eight.
void CheckScripts(const Sheet& stages) {
  bool looping = false;
  for (const Row stage : stages) {
    stage["_Loop"].Require(!looping || stage["_Loop"].Int() != 0, "follows a loop row, but those come last");
    // Updated after the test above, so the first loop row is not held against itself, only against
    // the rows that follow it.
    looping |= stage["_Loop"].Int() != 0;
    bool fights = false;
    for (int step = 0; step < kStageSteps; ++step) {
      stage.Slot("_StageSteps", step).Between(0, 2);
      fights |= stage.Slot("_StageSteps", step).Int() == kFightStep;
    }
    stage["_StageSteps0"].Require(fights, "starts a stage without a fight");
  }
  stages.Require(looping, "needs a loop row");
}

// Adds up the enemies of a zone's five groups and checks their cells on the way. Group 0 must name
// a hero; a later group may be empty, but then its count must be 0.
int CountEnemies(Row zone) {
  int enemies = 0;
  for (int group = 0; group < kZoneGroups; ++group) {
    const Cell character = zone.Slot("_CharacterIDX", group);
    const Cell count = zone.Slot("_CharacterCount", group);
    if (group > 0 && character.IsNone()) {
      // Both cells must pass before the count is added, so a bad cell is reported by itself and
      // does not also distort the sum.
      count.Is(0);
    } else if (character.Names("Hero") && count.Positive()) {
      enemies += count.Int();
      const bool paysAtOnce = std::ranges::count(kTreasureEnemies, character.Int()) > 0;
      character.Require(!paysAtOnce || zone["_ContentType"].Int() == kStage,
                        "is a treasure enemy in a mode that can be left, and entered again, at no cost");
    }
  }
  // The sum is spread over five cells, so the report goes to the first of them. Groups of 3, 3 and
  // 2 just fit; one enemy more is reported.
  zone["_CharacterCount0"].Require(enemies <= kMostEnemies, "starts a zone with more enemies than a scene has slots");
  return enemies;
}

void CheckZones(const Content& content) {
  const Sheet& zones = content["Ep_Zone"];
  std::map<std::tuple<int, int, int>, int> enemies;
  for (const Row zone : zones) {
    const std::tuple key(zone["_ContentType"].Int(), zone["_EpIDX"].Int(), zone["_ZoneNo"].Int());
    // CountEnemies runs before emplace can refuse the key, so a repeated zone still has its cells
    // checked. The index keeps the count of the earlier row.
    zone["_ZoneNo"].Require(enemies.emplace(key, CountEnemies(zone)).second, "repeats an earlier row's zone");
  }

  // Reports each missing zone separately and returns the enemies of those found. Only the tower
  // uses the sum; the other callers want just the reports.
  const auto require = [&](Mode mode, int place, int firstZone, int zoneCount) {
    int total = 0;
    for (int zone = firstZone; zone < firstZone + zoneCount; ++zone) {
      const auto found = enemies.find({mode, place, zone});
      const auto complaint = fmt::format("lacks _ContentType {}, _EpIDX {}, _ZoneNo {}", int{mode}, place, zone);
      if (zones.Require(found != enemies.end(), complaint)) total += found->second;
    }
    return total;
  };
  for (const Row episode : content["Episode"]) require(kStage, episode.Id(), 0, kGridZones);
  // Each difficulty has two zones, and the numbers step by three: difficulty 0 needs zones 1 and
  // 2, difficulty 1 needs 4 and 5, difficulty 2 needs 7 and 8.
  for (const Row row : content["Dungeon"])
    require(kDungeon, row["_ContentType"].Int(), 3 * row["_Difficulty"].Int() + 1, 2);
  // The key holds the raid but not its difficulty, so all four difficulties of a raid rest on the
  // same zones 1 to 4.
  for (int raid = 0; raid < kRaids; ++raid) require(kRaid, raid, 1, 4);
  // The last row of Tower is asked for no zones: with 42 rows, floors 0 to 40 are checked. The
  // limit of 16 holds for the five waves together, on top of the limit of 8 for each zone. A
  // missing wave adds 0 here and has its own report.
  for (int floor = 0; floor < content["Tower"].Count() - 1; ++floor) {
    zones.Require(require(kTower, floor, 0, kTowerWaves) <= kMostTowerEnemies,
                  fmt::format("tower floor {} has more enemies than the scene has slots", floor));
  }
  require(kEvent, 0, 0, kGridZones);
}

// A difficulty opens when the one below has been cleared, so a counter that reset would lock it again.
void CheckClearCounters(const Content& content) {
  // Shared by both sheets, so a raid cannot take a dungeon's counter either. It must be full
  // before the loop over Store_Normal, which looks for the same numbers among the offers.
  std::set<int> taken;
  for (const char* sheet : {"Dungeon", "Raid"}) {
    for (const Row row : content[sheet]) {
      const Cell id = row["_RI_IDX"];
      id.Require(taken.insert(id.Int()).second, "is another row's counter");
      if (const auto counter = id.Names("ResetItem")) (*counter)["_Reset"].Is(PurchaseLimitType::Count);
    }
  }
  for (const Row row : content["Store_Normal"]) {
    row["_RI_IDX"].Require(!taken.contains(row["_RI_IDX"].Int()), "counts the clears of a dungeon or raid");
  }
}

void CheckDungeons(const Sheet& dungeons) {
  dungeons.HasRows(kDungeons * kDungeonDifficulties);
  for (const Row row : dungeons) {
    row["_Name"].NamesText();
    row["_Description"].NamesText();
    // The rows are ordered by dungeon and then by difficulty, and both columns must agree with
    // that place: row 5 is dungeon 1, difficulty 2.
    row["_ContentType"].Is(row.Id() / kDungeonDifficulties);
    row["_Difficulty"].Is(row.Id() % kDungeonDifficulties);
    // For the first three rows both bounds are 127, so no other value passes. Later rows may hold
    // anything from 1 up to that, which rules out only 0 at the lower end.
    row["_EntranceFlag"].Between(row.Id() < kDungeonDifficulties ? kEveryDay : 1, kEveryDay);
    row["_RewardIDX"].Names("item");
    row["_RewardCount"].Positive();
    row["_EpIDX"].Between(0, kDungeons - 1);
  }
}

void CheckRaids(const Content& content) {
  content["Raid"].HasRows(kRaids * kRaidDifficulties);
  for (const Row row : content["Raid"]) {
    for (const char* text : {"_Name", "_Description", "_DifficultyName"}) row[text].NamesText();
    // Like the dungeons, but with four difficulties to each raid: row 7 must be type 1, difficulty
    // 3.
    row["_RaidType"].Is(row.Id() / kRaidDifficulties);
    row["_Difficulty"].Is(row.Id() % kRaidDifficulties);
    row["_EntranceLevel"].AtLeast(20);  // The first fight is twenty levels below it.
    row["_HpMutiply"].AtLeast(0);
    RequireRewardGroup(content, row["_RewardGroup"]);
  }
}

void CheckTower(const Sheet& tower) {
  tower.HasRows(42);
  for (const Row floor : tower) {
    floor["_Grade"].AtLeast(0);
    // Only these kinds are doubled when the player pays for it.
    RequireReward(floor["_RewardType"], floor["_RewardID"], floor["_RewardCount"],
                  {ItemType::Goods, ItemType::Artifact, ItemType::Exp});
  }
}

void CheckTown(const Content& content, Row town) {
  town["_Name"].NamesText();
  town["_Description"].NamesText();
  town["_IDX"].NamesAsset(Asset::Sprite, "Town");
  town["_Time"].AtLeast(360);
  town["_BonusGroup"].Names("RewardBox");

  // The three chances are parts of 1000 in steps of 10, for example 700, 250 and 50. A wrong sum
  // cannot be pinned on one of them, so it is reported at the last.
  int chances = 0;
  for (int tier = 0; tier < 3; ++tier) {
    town.Slot("_RewardGroup", tier).Names("RewardBox");
    const Cell chance = town.Slot("_Percent", tier);
    chance.Require(chance.Int() >= 0 && chance.Int() % 10 == 0, "must be a multiple of 10");
    chances += chance.Int();
  }
  town["_Percent2"].Require(chances == 1000, "does not bring the three chances to 1000");

  // Counts the heroes that a player could send: ownable, able to reach the town's awakening, and
  // of its race. A town without a race takes heroes of any race. With fewer than kPartySize of
  // them no full party could be formed.
  const auto fitting = std::ranges::count_if(content["Hero"], [&](Row hero) {
    return IsOwnable(hero) && hero["_Awaken"].Int() >= town["_Awaken"].Int() &&
           (town["_Race"].IsNone() || hero["_Race"].Int() == town["_Race"].Int());
  });
  town["_Awaken"].Require(fitting >= kPartySize, "leaves fewer than four heroes of this race to send");
}

}  // namespace

void CheckStages(Content& content) {
  CheckScripts(content["Stage"]);
  for (const Row episode : content["Episode"]) {
    episode["_Name"].NamesText();
    // One number picks both the episode's template and its boss template, so both must exist for
    // it.
    episode["_IDX"].NamesAsset(Asset::Template, "Prefab/episode/episode");
    episode["_IDX"].NamesAsset(Asset::Template, "Prefab/boss/boss");
    episode["_BossIDX"].Names("Hero");
    const Cell factor = episode["_BossHpMultiply"];
    // 0, 1000 and 2000 pass, while 1500 is reported.
    factor.Require(factor.Int() >= 0 && factor.Int() % 1000 == 0, "counts only in whole thousands");
  }
  CheckZones(content);
  CheckDungeons(content["Dungeon"]);
  CheckRaids(content);
  CheckClearCounters(content);
  CheckTower(content["Tower"]);
  for (const Row town : content["Exploration"]) CheckTown(content, town);
  content["Channel"].HasRows(2);  // Row 0 stands for "none chosen".
  for (const Row channel : content["Channel"]) channel["_Name"].NamesText();
}

}  // namespace tenfold::check
