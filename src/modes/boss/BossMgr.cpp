/*
 * Runs the boss fight from setup to the way out. OnStart places one hero and one boss, CheckPhase
 * starts the step that belongs to the current phase, and NextStage acts on the result. A loss
 * opens the result window at once. A win first books its progress, and then either opens that
 * window with a reward group or goes straight back to the stage.
 */
#include "modes/boss/BossMgr.h"

#include "battle/fever/FeverMgr.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/tutorial/TutorialMgr.h"
#include "modes/boss/BossResultMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<BossMgr> kBossMgr("BossMgr");

enum Phase { kIntro = 1, kApproach, kFight, kWon };
// These values, 14 to 16, are passed on as they stand to look up the reward group in the sheets,
// so they can't be renumbered freely.
enum RewardGroup { kCommonGroup = 14, kFineGroup, kRareGroup };

bool IsBossTutorialShowing() {
  const auto& tutorial = TutorialMgr::Instance();
  return tutorial && tutorial->IsShowing() && tutorial->_PlayingTutorial == "Boss";
}

}  // namespace

void BossMgr::OnStart() {
  SetZonePosition();
  SetHero(0, 0);
  SetEnemy();
  SetStage("boss", PlayerMgr::Instance()->GetEpisodeInTable());
  HeroAndFairyMgr::Instance()->StartWork();
  RaiseCurtain();
  if (IsBossTutorialShowing()) GameClock().SetScale(0);
}

void BossMgr::SetZonePosition() {
  _ZoneNum = {{0}};
  _ZonePosition = {{{0, 0, 11}, {0, 0, 1}}};
  _ZoneRotation = {{0, 180, 0}};
  _NextPosition = {0, 1};
}

void BossMgr::SetEnemy() {
  EnemyMgr& boss = *UnitMgr::Instance()->GetEnemyMgr(0);
  boss.SetEnemy(CSVMgr::Instance()->GetBossIDX());
  boss.InitHP();
  boss.MakeBoss();
}

void BossMgr::CheckPhase() {
  Battle::CheckPhase();
  switch (_Phase) {
    case kIntro:
      return ReadyStart();
    case kApproach:
      return WalkStart();
    case kFight:
      return BattleStart();
    case kWon:
      return Finish(BattleResult::Success);
  }
}

// A surrender in the two seconds after the boss fell would throw the win away, stage and all.
void BossMgr::GiveUp() {
  if (_Result != BattleResult::Unknown) return;
  // Set before NextStage, which reads it, and it also makes a second surrender return early.
  _Result = BattleResult::Fail;
  NextStage();
}

void BossMgr::NextStage() {
  if (_Result == BattleResult::Success) return Win();
  PrefsMgr::Instance()->SetBossAuto(1);
  // The group is only a filler here, since the window opens a reward for a victory alone.
  BossResultMgr::Instance()->Show(false, kCommonGroup);
}

void BossMgr::Win() {
  PlayerMgr& player = *PlayerMgr::Instance();
  player.AddGoalProgress(GoalType::BossesBeaten, 1);
  // The counter has to move before CheckBossResult, which picks the odds by it: a win that brings
  // it to 1001 already draws from the better row.
  player.AddStage(true, 1, false);
  BottomUIMgr::Instance()->SurrenderActive(false);
  SetData(kGold, FeverMgr::Instance()->GetFeverGold());
  CheckBossResult();
  player.AutoCollectFairy();
  SystemMgr::Instance()->Tracker_AccumulateStage();
}

void BossMgr::CheckBossResult() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // Without a resurrection there is no window, and so neither its reward nor its medal.
  if (player.GetResurrection() <= 0) return MoveStageScene();
  BossResultMgr::Instance()->Show(true, RewardGroupFor(player.GetStageFull(), Service<Random>().Int(0, 100)));
}

int BossMgr::RewardGroupFor(int stage, int roll) {
  struct Odds {
    int fineFrom, rareFrom;
  };
  const Odds odds = stage > 8000   ? Odds{40, 75}
                    : stage > 4000 ? Odds{50, 95}
                    : stage > 1000 ? Odds{65, 97}
                                   : Odds{95, 99};
  // The rare bound is tested first, because a rare roll passes the fine one too. At stage 5000 the
  // odds are {50, 95}: 0 to 49 is common, 50 to 94 fine, 95 to 99 rare. Stage 4000 itself still
  // uses {65, 97}.
  return roll >= odds.rareFrom ? kRareGroup : roll >= odds.fineFrom ? kFineGroup : kCommonGroup;
}

}  // namespace tenfold
