/*
 * Builds a snapshot of one achievement by joining its sheet row with the player's state. Current
 * picks one of two builders by category: a period mission is addressed directly, while a permanent
 * chain must first find its present row. The stored value is filled in last for both.
 */
#include "features/missions/Goal.h"

#include "core/sheets/CSVMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

Goal PeriodMission(int category, int mission) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  return {.name = sheets.GetAchievePeriodName(category, mission),
          .description = sheets.GetAchievePeriodDescription(category, mission),
          .type = sheets.GetAchievePeriodType(category, mission),
          .target = sheets.GetAchievePeriodValue(category, mission),
          .rewardSlot = sheets.GetAchievePeriodRewardType(category, mission),
          .rewardAmount = sheets.GetAchievePeriodRewardValue(category, mission),
          .isOpen = PlayerMgr::Instance()->GetAchievementChecker(category, mission) == 0};
}

Goal ChainLink(int chain) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  // The chain's number is not a sheet row. The player's state tells which row the chain has
  // reached, and the fields below are read from it.
  const int link = PlayerMgr::Instance()->GetAchievePermanentIDX(AchieveType::Normal, chain);
  return {.name = sheets.GetAchievePermanatName(link),
          .description = sheets.GetAchievePermanatDescription(link),
          .type = sheets.GetAchievePermanentType(link),
          .target = sheets.GetAchievePermanentValue(link),
          .rewardSlot = sheets.GetAchievePermanentRewardType(link),
          .rewardAmount = sheets.GetAchievePermanentRewardValue(link),
          .isOpen = sheets.GetAchievePermanentNext(link) >= 0};
}

}  // namespace

Goal Goal::Current(int category, int number) {
  Goal goal = category == AchieveType::Normal ? ChainLink(number) : PeriodMission(category, number);
  // This has to follow the builder, since progress is looked up by goal type and the type comes
  // from the row just read.
  goal.value = PlayerMgr::Instance()->GetAchievementValue(category, goal.type);
  return goal;
}

}  // namespace tenfold
