/*
 * Runs a raid from its first walk to the result. OnStart sets the clock and the path, PlayPhase
 * carries out each phase in the order of the Phase enum, and FailCheck counts down beside it.
 * _BossNum links the parts: SetBoss advances it, and RaidEnemyMgr::InitHP reads it to choose the
 * HP bonus. The raid being played comes from PlayerMgr, where the difficulty window left it.
 */
#include "modes/raid/RaidMgr.h"

#include "battle/field/CameraMgr.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"
#include "modes/raid/RaidResultMgr.h"
#include "modes/raid/RaidUIMgr.h"
#include "modes/shared/ChallengeHero.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

int PlayedRaid() { return PlayerMgr::Instance()->_PlayRaidIDX; }
int PlayedType() { return CSVMgr::Instance()->GetRaidType(PlayedRaid()); }

class RaidHeroMgr final : public ChallengeHero {};

/// The packs are some levels below the bosses.
class RaidEnemyMgr final : public EnemyMgr {
 public:
  void SetStatus() override {
    const int phase = RaidMgr::Instance()->_Phase;
    // With an entrance level of 50, the first pack fights at 30, the second at 40 and the bosses
    // at 50.
    const int levelsBelow = phase == RaidMgr::kFirstPack ? 20 : phase == RaidMgr::kSecondPack ? 10 : 0;
    EnemyMgr::SetStatus();
    SetLevel(CSVMgr::Instance()->GetRaidEntranceLevel(PlayedRaid()) - levelsBelow);
    _Grade = CSVMgr::Instance()->GetRaidGrade(PlayedRaid());
  }

  // Whichever raid is played, the sheet's first three rows hold the bonus of the packs and of each boss.
  void InitHP() override {
    EnemyMgr::InitHP();
    // The sheet holds thousandths to add to the normal HP: 2000 makes it three times as large. The
    // row is 0 for the packs, 1 for the first boss and 2 for the second.
    _MaxHP *= CSVMgr::Instance()->GetRaidHpMultiply(RaidMgr::Instance()->_BossNum) / 1000 + 1;
    // Filled up again, because the maximum has just changed.
    _RemainHP = GetMaxHP();
  }
};

const LayoutClass<RaidMgr> kRaidMgr("RaidMgr");
const LayoutClass<RaidHeroMgr> kRaidHeroMgr("RaidHeroMgr");
const LayoutClass<RaidEnemyMgr> kRaidEnemyMgr("RaidEnemyMgr");

}  // namespace

void RaidMgr::OnStart() {
  constexpr float kTimeLimit = 180;
  _RemainTime = kTimeLimit;
  RaidUIMgr::Instance()->StartTime(_RemainTime);
  SetZonePosition();
  // Prepares the first walk in advance, which is why kFirstWalk in PlayPhase only starts walking.
  SetNextPosition();
  SetHero(0, 0);
  SetStage("raid", PlayedType());
  RaiseCurtain();
  StartRoutine("FailCheck", FailCheck());
}

void RaidMgr::SetZonePosition() {
  _ZoneNum = {{0, 1, 2, 3, 4}};
  _ZonePosition = {{{-6.8f, 0, -0.4f}, {-4.9f, 0, -8.3f}, {4.3f, 0, -8.3f}, {6.6f, 0, -1.2f}, {1.6f, 0, 7.2f}}};
  _ZoneRotation = {{0, 93, 0}, {0, 93, 0}, {0, 8, 0}, {0, -60, 0}, {0, -108, 0}};
  _BossPosition = {{{{6.9f, 0, -0.3f}, {0.8f, 0, 8}}}};
  _NextPosition = {0, 0};
}

// Called four times in a won raid, once for each walk, which together with the starting zone
// accounts for the five zones.
void RaidMgr::SetNextPosition() {
  ++_NextPosition.y;
  CameraMgr::Instance()->SetRotate(_ZoneRotation[++_Way]);
}

void RaidMgr::PlayPhase() {
  switch (_Phase) {
    case kIntro:
      return ReadyStart();
    case kFirstWalk:
      return WalkStart();
    case kFirstPack:
    case kSecondPack:
      StartRoutine("SetEnemy", SetEnemy(kRaidZones, PlayedType()));
      return RaidUIMgr::Instance()->AddStep();
    case kSecondWalk:
      SetNextPosition();
      return WalkStart();
    case kToFirstBoss:
    case kToSecondBoss:
      SetNextPosition();
      WalkStart();
      // The boss is set up during the walk, so the fight phase that follows only has to start the
      // battle.
      return SetBoss();
    case kFirstBoss:
    case kSecondBoss:
      BattleStart();
      return RaidUIMgr::Instance()->AddStep();
    case kWon:
      return Win();
  }
}

void RaidMgr::SetBoss() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  EnemyMgr& boss = *UnitMgr::Instance()->GetEnemyMgr(0);
  boss.Place(_BossPosition[_BossNum++]);
  boss.Owner().Face(ZoneCentre());
  boss.SetEnemy(sheets.GetEpZoneCharacterIDX(sheets.GetEpZoneIDX(kRaidZones, PlayedType(), ZoneNumber()), 0));
  // Has to come after _BossNum was raised above, or the first boss would get the packs' bonus and
  // the second boss the first one's.
  boss.InitHP();
  // Only two positions exist, so the count must not stay at 2, where it would index past them.
  if (_BossNum > 1) _BossNum = 0;
}

void RaidMgr::Win() {
  Finish(BattleResult::Success);
  RaidUIMgr::Instance()->AddStep();
  // This count is what unlocks the next difficulty in the raid menu.
  PlayerMgr::Instance()->AddResetItem(CSVMgr::Instance()->GetRaidResetItemIDX(PlayedRaid()), 1);
  PlayerMgr::Instance()->AddGoalProgress(GoalType::RaidClears, 1);
}

// The clock counts whole seconds from the start of the scene, and its last one, 0:00, is played out too. Only a win
// stops it: after a wipe or a surrender it runs on until the scene is left.
Routine RaidMgr::FailCheck() {
  for (;;) {
    co_await GameSeconds(1);
    // Tested before the time, so a win during the last second still counts.
    if (_Result == BattleResult::Success) co_return;
    // Starting from 180, the count reaches 0 after 180 waits, and the 181st finds it below 1 and
    // ends the raid.
    if (_RemainTime < 1) break;
    --_RemainTime;
  }
  _Result = BattleResult::Fail;
  NextStage();
}

void RaidMgr::GiveUp() {
  // Once the battle is decided a surrender does nothing, so it cannot replace the result.
  if (IsDecided()) return;
  RaidUIMgr::Instance()->StopUpdate();
  Finish(BattleResult::Fail, kSurrenderSeconds);
  Next();
}

void RaidMgr::Conclude() { RaidResultMgr::Instance()->Show(); }

}  // namespace tenfold
