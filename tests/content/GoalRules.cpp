/*
 * Checks the sheets of permanent, daily and weekly goals, quests, event missions and attendance
 * rewards. CheckGoals is the entry and hands the sheets to the helpers above it. A failed rule
 * answers false and the run goes on, so helpers use that answer to skip steps that depend on it.
 * Two counts travel between checks: the number of period goals and the number of chains tell
 * CheckOrder how many rows to expect.
 */
#include <fmt/format.h>

#include "content/Rules.h"
#include "core/types/Goals.h"
#include "core/types/Items.h"

namespace tenfold::check {
namespace {

constexpr int kKinds = 31, kEventKinds = 30;
// CheckQuest accepts these kinds even when no permanent chain uses them; a quest of another kind
// needs such a chain.
const std::set<int> kComputedKinds{GoalType::Rebirths,    GoalType::HeroesOwned,  GoalType::HeroesAtAwakening4,
                                   GoalType::PlayerLevel, GoalType::HeroGradeSum, GoalType::HeroesAtAwakening5};
const std::set<int> kRecordKinds{GoalType::BestStage, GoalType::BestHeroLevel, GoalType::BestFairyLevel,
                                 GoalType::BestTowerFloor};
const std::set<int> kEventOnlyKinds{GoalType::EventMissionsCompleted, GoalType::TreasureEnemiesDefeated};
const std::set<int> kKindsUnknownToEvents{GoalType::BestTowerFloor, GoalType::ExpeditionsClaimed,
                                          GoalType::BattlePoints};

// A 32-bit float has 24 significant bits, so whole numbers are exact up to 16,777,216; one more
// would round back to it and the last step of progress would be lost.
constexpr int kLargestTarget = 1 << 24;  // Progress passes through a float.
constexpr int kEventDays = 5;
constexpr int kCalendarCells = 28;

// Holds the rules that period goals and chain links share. The reward count is left to the
// callers, because a chain link needs one only if another link follows it.
void CheckGoal(Row goal) {
  goal["_Name"].NamesText(1);
  goal["_Description"].NamesText(1);
  goal["_Type"].Names("Achievement_Type");
  goal["_Type"].Require(!kEventOnlyKinds.contains(goal["_Type"].Int()), "is counted for events only");
  goal["_Value"].Between(1, kLargestTarget);
  goal["_RewardType"].Names("item");
}

void CheckPeriodGoals(const Sheet& goals) {
  bool hourOfPlay = false;
  for (const Row goal : goals) {
    CheckGoal(goal);
    goal["_RewardValue"].Positive();
    const Cell kind = goal["_Type"];
    kind.Require(!kRecordKinds.contains(kind.Int()), "is a record, which belongs in a permanent chain");
    if (kind.Int() == GoalType::ArenaScore) goal["_PeriodType"].Is(AchieveType::Weekly);
    // One row has to meet the three conditions together; the |= keeps a match found earlier when
    // later rows fail.
    hourOfPlay |= kind.Int() == GoalType::HourPlayed && goal["_Value"].Int() == 1 &&
                  goal["_PeriodType"].Int() == AchieveType::Daily;
  }
  goals.Require(hourOfPlay, "needs a daily goal of kind 4 with target 1");
}

// Answers the number of chains.
int CheckChains(const Sheet& links) {
  // The set of reached rows is shared by all the walks below, so a loop within one chain and two
  // chains that merge are caught by the same insert.
  int chains = 0, dueAtFirstRebirth = 0;
  std::set<int> reached;
  for (const Row link : links) {
    CheckGoal(link);
    link["_Type"].Require(link["_Type"].Int() != GoalType::ArenaScore, "belongs in a weekly goal");
    // Other links are covered when the walk from their start gets to them, or by the search for
    // unreached rows afterwards.
    if (!link["_Start"].Bool()) continue;
    ++chains;
    link["_Next"].Require(!link["_Next"].IsNone(), "ends the chain at once, and a last row is never paid");
    // The tutorial's five skill levels cost at least 50 stones.
    const int kind = link["_Type"].Int(), target = link["_Value"].Int();
    // The bool adds 0 or 1. A first link of kind RebirthStonesSpent counts with target 50 but not
    // with 51; later links never count.
    dueAtFirstRebirth +=
        (kind == GoalType::Rebirths && target == 1) || (kind == GoalType::RebirthStonesSpent && target <= 50);

    reached.insert(link.Id());
    // The loop steps at the end of its body. A row's reward must be positive only while it has a
    // successor, which exempts the last row.
    for (Row step = link; !step["_Next"].IsNone();) {
      step["_RewardValue"].Positive();
      const auto next = step["_Next"].Names("Achievement");
      // Leaving here is what ends the walk on a loop: with 5, 6, 5 the second insert of 5 fails.
      // An id that names no row also ends it.
      if (!next || !step["_Next"].Require(reached.insert(next->Id()).second, "is already part of a chain")) break;
      step = *next;
    }
  }
  // Has to wait until the walks are done, since a link may stand above its start in the sheet.
  for (const Row link : links) link["_IDX"].Require(reached.contains(link.Id()), "is in no chain");
  for (const int kind : {GoalType::BestStage, GoalType::BestTowerFloor}) {
    links.Require(!links.Where("_Type", kind).empty(),
                  fmt::format("needs a chain of kind {}, or it is not stored", kind));
  }
  links.Require(dueAtFirstRebirth >= 3, "needs three chains that the first rebirth completes, for its tutorial");
  return chains;
}

// The row count, the range and the ban on repeats together make the places a permutation. With
// three goals 0, 2, 1 passes, while 0, 2, 2 fails on the second 2.
void CheckOrder(const Sheet& order, int category, int goals) {
  std::set<int> taken;
  const auto rows = order.Where("_PeriodType", category);
  order.Require(std::ssize(rows) == goals, fmt::format("needs {} rows of _PeriodType {}", goals, category));
  for (const Row row : rows) {
    const Cell place = row["_AchievementNum"];
    if (place.Between(0, goals - 1)) place.Require(taken.insert(place.Int()).second, "is taken");
  }
}

void CheckQuest(const Content& content, Row quest) {
  quest["_Name"].NamesText();
  quest["_Description"].NamesText(1);
  quest["_AchievementValue"].Between(1, kLargestTarget);
  const Cell kind = quest["_AchievementType"];
  kind.Require(kComputedKinds.contains(kind.Int()) || !content["Achievement"].Where("_Type", kind.Int()).empty(),
               "is never stored, since no permanent chain uses it");
  // The first reward is mandatory; the other two may be empty, and a gap between them is allowed.
  for (int slot = 0; slot < 3; ++slot) {
    if (slot > 0 && quest.Slot("_RewardType", slot).IsNone()) continue;
    RequireReward(quest.Slot("_RewardType", slot), quest.Slot("_RewardIDX", slot), quest.Slot("_RewardCount", slot),
                  {ItemType::Goods, ItemType::HeroPiece, ItemType::Artifact, ItemType::GameSpeed, ItemType::Treasure,
                   ItemType::Exp, ItemType::AutoSkill});
  }
}

// Day 0 stands for the final reward and days 1 to 5 for the missions, but the row rules below
// apply to both.
void CheckEvent(const Sheet& event) {
  event.Require(event.Where("_DailyType", 0).size() == 1, "needs exactly one final reward, of _DailyType 0");
  for (int day = 1; day <= kEventDays; ++day) {
    event.Require(!event.Where("_DailyType", day).empty(), fmt::format("has no mission on day {}", day));
  }
  for (const Row mission : event) {
    mission["_Name"].NamesText();
    mission["_Description"].NamesText(1);
    mission["_DailyType"].Between(0, kEventDays);
    const Cell kind = mission["_AchievementType"];
    kind.Between(0, kEventKinds - 1);
    kind.Require(!kKindsUnknownToEvents.contains(kind.Int()), "is not counted for events");
    mission["_AchievementValue"].Between(1, kLargestTarget);
    RequireReward(mission["_RewardType"], mission["_RewardIDX"], mission["_RewardCount"],
                  {ItemType::Goods, ItemType::HeroPiece, ItemType::Artifact, ItemType::Treasure, ItemType::Exp});
  }
}

// Months count from 0 to 11 with exactly 28 rows each, which makes 336 rows for the twelve.
void CheckAttendance(const Sheet& attendance) {
  for (int month = 0; month < 12; ++month) {
    attendance.Require(attendance.Where("_Month", month).size() == kCalendarCells,
                       fmt::format("month {} needs {} rows, one for each cell of the calendar", month, kCalendarCells));
  }
  for (const Row day : attendance) {
    RequireReward(day["_RewardType"], day["_RewardIDX"], day["_RewardCount"],
                  {ItemType::Goods, ItemType::HeroPiece, ItemType::Artifact, ItemType::Treasure});
  }
}

}  // namespace

void CheckGoals(Content& content) {
  content["Achievement_Type"].HasRows(kKinds);
  const Sheet& periodGoals = content["Achievement_Period"];
  CheckPeriodGoals(periodGoals);
  for (const int period : {AchieveType::Daily, AchieveType::Weekly}) {
    CheckOrder(content["Achievement_Order"], period, std::ssize(periodGoals.Where("_PeriodType", period)));
  }
  // Permanent goals take one order row per chain, not per link, so the count comes from
  // CheckChains, which checks the chains on the way.
  CheckOrder(content["Achievement_Order"], AchieveType::Normal, CheckChains(content["Achievement"]));
  for (const Row quest : content["Quest"]) CheckQuest(content, quest);
  CheckEvent(content["Event"]);
  CheckAttendance(content["Attendance"]);
}

}  // namespace tenfold::check
