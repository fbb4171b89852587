/*
 * Keeps the payment and the bookkeeping of a dungeon clear in one place, so that a won fight and a
 * sweep settle alike.
 */
#include "modes/dungeon/DungeonClear.h"

#include "core/sheets/CSVMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

bool PayDungeonClear(int dungeon) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  PlayerMgr& player = *PlayerMgr::Instance();
  if (!player.UserDungeon(dungeon)) return false;
  // This item is the record of the clear: HasClearedDungeon looks for a count above 0, and that
  // opens the next difficulty and the sweep.
  player.AddResetItem(sheets.GetDungeonResetItemIDX(dungeon), 1);
  player.AddResource(sheets.GetDungeonRewardIDX(dungeon), sheets.GetDungeonRewardCount(dungeon), true);
  return true;
}

void CountDungeonClear() {
  constexpr int kBattlePoints = 100;
  PlayerMgr::Instance()->AddGoalProgress(GoalType::DungeonClears, 1);
  PlayerMgr::Instance()->SetPoint(kBattlePoints);
}

bool HasClearedDungeon(int dungeon) {
  return PlayerMgr::Instance()->GetResetItem(CSVMgr::Instance()->GetDungeonResetItemIDX(dungeon)) > 0;
}

}  // namespace tenfold
