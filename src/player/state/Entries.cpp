/*
 * Handles the entries to dungeons and the tower, and announces how a dungeon ended. Dungeon
 * entries come from two stocks, the common _Dungeon and an extra count for each kind of content,
 * and UserDungeon draws on them in that order. Changed counts are stored first and then reported
 * to the server.
 */
#include "player/state/PlayerMgr.h"

#include "battle/stage/StageMgr.h"
#include "core/base/PopupMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "modes/dungeon/DungeonMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

bool PlayerMgr::GetDungeonEnableEntrance(int _Num) const {
  return Csv().GetDungeonEnableEntrance(_Num, SystemMgr::Instance()->GetServerWeek());
}

bool PlayerMgr::UserDungeon(int _DungeonIDX) {
  if (GetDungeonEnableEntrance(_DungeonIDX) && _Dungeon > 0) {
    --_Dungeon;
    Network().UpdatePlayerDungeon();
    return true;
  }

  // Reached when the dungeon is closed today or the common entries are used up. An extra entry
  // therefore opens a dungeon on any day of the week. False means that neither stock was touched.
  const int content = Csv().GetDungeonContentType(_DungeonIDX);
  DungeonE& extra = _DungeonE[content];
  if (extra._EntranceCount <= 0) return false;
  --extra._EntranceCount;
  Network().UpdatePlayerDungeonE(content);
  return true;
}

void PlayerMgr::AddDungeonE(int content) {
  DungeonE& extra = _DungeonE[content];
  ++extra._EntranceCount;
  // _BuyCount keeps counting purchases, while UserDungeon lowers only _EntranceCount.
  ++extra._BuyCount;
  Network().UpdatePlayerDungeonE(content);
}

void PlayerMgr::ShowDungeonResult(bool _Success) {
  RestartRoutine("AnnounceDungeonResult", AnnounceDungeonResult(_Success));
}

Routine PlayerMgr::AnnounceDungeonResult(bool success) {
  constexpr int kFailureTitleText = 776;
  constexpr int kClearedText = 924;
  constexpr int kFailedText = 925;
  // The result waits until the stage exists and the dungeon is gone, and after that until no popup
  // is open.
  co_await Until([] { return StageMgr::Instance() && !DungeonMgr::Instance(); });
  co_await Until([] { return PopupMgr::Instance()->PopupCnt() == 0; });

  // Reads the dungeon and clears it in one step, so its reward is announced once. Another success
  // without a new entry finds -1 and gets the plain notice.
  const int dungeon = std::exchange(_PlayDungeon, -1);
  if (success && dungeon < 0) {  // won with no entry to pay for the reward
    ShowNotice(kClearedText);
  } else if (success) {
    ShowReward(kClearedText, ItemType::Goods, Csv().GetDungeonRewardIDX(dungeon), Csv().GetDungeonRewardCount(dungeon));
  } else {
    OneButtonMgr::Instance()->Show({}, kOkText, kFailureTitleText, kFailedText);
  }
}

void PlayerMgr::AddFloor() {
  ++_Floor;
  Network().UpdatePlayerFloor();
  // The record moves only when it is passed: with a best floor of 30, climbing to 12 after
  // ResetFloor leaves it at 30.
  if (GetAchievementValue(AchieveType::Normal, GoalType::BestTowerFloor) < _Floor) {
    AddAchievementValue(GoalType::BestTowerFloor, _Floor, true);
  }
}

void PlayerMgr::ResetFloor() {
  _Floor = 0;
  Network().UpdatePlayerFloor();
}

void PlayerMgr::UseTower() {
  --_Tower;
  Network().UpdatePlayerTower();
}

}  // namespace tenfold
