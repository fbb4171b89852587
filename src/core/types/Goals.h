#pragma once

namespace tenfold {

namespace achieve_type {
/// The categories of goals.
enum AchieveType : int {
  Daily = 0,
  Weekly = 1,
  Normal = 2,  // the permanent chains
};
}  // namespace achieve_type
using achieve_type::AchieveType;

constexpr int kAchieveTypeCount = 3;

namespace goal_type {
/// What a goal, quest or event mission counts: a row of the Achievement_Type sheet.
enum GoalType : int {
  HeroLevelsBought = 0,
  FairyLevelsGained = 1,
  BossesBeaten = 3,
  HourPlayed = 4,
  DaysLoggedIn = 5,
  DailyGoalsClaimed = 6,
  BestStage = 7,
  Rebirths = 8,
  HeroesOwned = 9,
  HeroesAtAwakening4 = 10,
  BestHeroLevel = 11,
  RebirthStonesSpent = 12,
  DiamondsSpent = 13,
  BestFairyLevel = 14,
  PlayerLevel = 15,
  DungeonClears = 16,
  RaidClears = 17,
  ArenaScore = 18,
  Promotions = 19,
  EventMissionsCompleted = 20,
  TreasureEnemiesDefeated = 21,
  TowerRewardsTaken = 22,
  TowerEnemiesDefeated = 23,
  ArenaFights = 24,
  BestTowerFloor = 25,
  DiamondsBought = 26,
  ExpeditionsClaimed = 27,
  BattlePoints = 28,
  HeroGradeSum = 29,
  HeroesAtAwakening5 = 30,
};
}  // namespace goal_type
using goal_type::GoalType;

/// Stages and levels are stored from 0, while the targets of goals name them as the player sees them.
constexpr double ShownGoalValue(int type, double stored) {
  const bool fromZero =
      type == GoalType::BestStage || type == GoalType::BestHeroLevel || type == GoalType::BestFairyLevel;
  return fromZero ? stored + 1 : stored;
}

}  // namespace tenfold
