/*
 * Brings the account back to its empty state at a login and sizes the lists by the sheets. The
 * sheets must be loaded before SetArray, which clears the state first and only then restarts the
 * tick and sets the bottom bar's labels.
 */
#include "player/state/PlayerMgr.h"

#include "host/runtime/markup/Binder.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

const LayoutClass<PlayerMgr> kPlayerMgr("PlayerMgr");

}  // namespace

void PlayerMgr::SetArray() {
  // SetArray runs at every login, but the scene handler must be added just once, or it would be
  // registered again each time.
  if (!followsScenes_) {
    SystemMgr::Instance()->SceneChangeAction.Add({this, &PlayerMgr::SceneChangeSpeed});
    followsScenes_ = true;
  }
  ResetAccount();
  ResetCollections();
  RestartRoutine("UpdateContents", UpdateContents());
  BottomUIMgr::Instance()->LabelSetting();
}

void PlayerMgr::ResetAccount() {
  _IDX = -1;
  _Name.clear();
  // Levels count from 0, so -1 stands for none yet, and the level goal, which adds 1, reads 0.
  _Lv = -1;
  _Stage = 0;
  _Resurrection = 0;
  _Quest = 0;
  _Guild = -1;
  _Member = 0;
  _GuildReward = 0;
  _Temple = -1;
  _Fairy = 0;
  _FairyLv = 0;
  _FairyWorkTime = 0;
  _PlaySpeed = 0;
  _PlaySpeedTime = 0;
  _EventDays = 0;
  _AchieveChecks.fill(false);
  _ExplorationCheck = false;
}

// Every login reloads the sheets, so no size is carried over from the one before.
void PlayerMgr::ResetCollections() {
  CSVMgr& sheets = Csv();
  _Resource.assign(sheets.GetItemCnt(), 0);
  _ResourceAlarm.assign(sheets.GetItemCnt(), false);
  _ChargedItem.assign(sheets.GetChargedItemCnt(), 0);
  _ChargedTime.assign(sheets.GetChargedItemCnt(), 0);
  _DungeonE.assign(sheets.GetDungeonContentCount(), {});

  _Hero.resize(sheets.GetHeroCnt());
  // Resizing keeps the heroes already in the list, so the previous login's have to be cleared one
  // by one.
  for (Hero& hero : _Hero) hero.Clear();
  _HeroUP.assign(_Hero.size(), false);
  _HeroNew.resize(_Hero.size());  // the server does not keep these marks, so they outlive a login
  artifacts_.clear();
  _FairyAlbum.clear();
  _PlayerSkills.assign(sheets.GetPlayerSkillCount(), -1);

  _AchievementChecker[AchieveType::Daily].assign(sheets.GetAchievePeriodCnt(AchieveType::Daily), 0);
  _AchievementChecker[AchieveType::Weekly].assign(sheets.GetAchievePeriodCnt(AchieveType::Weekly), 0);
  // Permanent goals get one claim count for each chain, not for each row as the daily and weekly
  // ones do.
  _AchievementChecker[AchieveType::Normal].assign(sheets.GetAchievePermanentStartCnt(), 0);
  for (List<double>& values : _AchievementValue) values.assign(sheets.GetAchievementCnt(), 0);
  SetAchievementValue(AchieveType::Normal, GoalType::BestFairyLevel, -1);  // 0 would read as a level reached
  _EventValues.assign(sheets.GetEventAchievementCount(), 0);
  _EventChecks.assign(sheets.GetEventCount(), false);
  _EventCheckables.assign(sheets.GetEventDailyTypeCount(), false);
  _Tutorial.clear();
  _Connection.clear();

  _ResetItem.assign(sheets.GetResetItemCnt(), 0);
  dailyPackages_.clear();
  _Secret_Store.assign(sheets.GetSecret_StoreTab(), {});
  // CheckExploration takes a negative end as no expedition; a 0 would look like one that is long
  // over.
  _ExplorationTime.assign(sheets.GetExplorationCnt(), -1);
  _ExplorationHero.assign(sheets.GetExplorationCnt(), {});
}

}  // namespace tenfold
