/*
 * Plays a single tower floor per scene load. The phases lead from the ready call through the walk
 * to SetEnemy, which brings in the waves while OnFrame runs the clock and watches for the win. The
 * floor number lives in PlayerMgr, and enemies, title and Conclude all read it there. After a win
 * Conclude raises it, then loads the same scene again, or leaves with a notice if the top is
 * reached.
 */
#include "modes/tower/TowerMgr.h"

#include <algorithm>

#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/popups/FadeMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "modes/shared/ChallengeHero.h"
#include "modes/shared/TimedHud.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

// Counted from 1, which makes kWalkIn the 2 from which SideBattle::CountDown starts to take time
// off.
enum Phase { kIntro = 1, kWalkIn, kWaves };

int Floor() { return PlayerMgr::Instance()->GetFloor(); }

class TowerHeroMgr final : public ChallengeHero {
  int HeroInSlot(int slot) const override { return PlayerMgr::Instance()->GetTowerHeroSlot(slot); }
  const PartyBuffs& GetPartyBuffs() const override { return PlayerMgr::Instance()->_T_PartyBuff; }
};

class TowerEnemyMgr final : public EnemyMgr {
 public:
  void SetStatus() override {
    // The base goes first so that the level and grade set below are the ones that stand. Floors
    // count from 0, so floor 0 has enemies of level 1.
    EnemyMgr::SetStatus();
    SetLevel(Floor() + 1);
    _Grade = CSVMgr::Instance()->GetTowerGrade(Floor());
  }

 private:
  void Dead() override {
    EnemyMgr::Dead();
    PlayerMgr::Instance()->AddGoalProgress(GoalType::TowerEnemiesDefeated, 1);
  }
};

class TowerUIMgr final : public SingleTon<TowerUIMgr, TimedHud> {
 public:
  void SetScreen() override {
    constexpr int kTitleText = 521;
    constexpr int kFloorText = 1686;
    SetTitles(TextOf(kTitleText), Format("{0} {1}", TextOf(kFloorText), Floor() + 1));
    ClearSteps();
  }
};

const LayoutClass<TowerMgr> kTowerMgr("TowerMgr");
const LayoutClass<TowerHeroMgr> kTowerHeroMgr("TowerHeroMgr");
const LayoutClass<TowerEnemyMgr> kTowerEnemyMgr("TowerEnemyMgr");
const LayoutClass<TowerUIMgr> kTowerUIMgr("TowerUIMgr");

}  // namespace

// With 50 floors, floor 48 can still be fought, while 49 already counts as the top.
bool IsTowerTop(int floor) { return floor >= CSVMgr::Instance()->GetTowerCnt() - 1; }

void TowerMgr::OnStart() {
  constexpr float kTimeLimit = 60;
  _RemainTime = kTimeLimit;
  // Shows 1:00 from the start, although the limit does not run until the walk begins.
  TowerUIMgr::Instance()->StartTime(_RemainTime);
  SetZonePosition();
  SetHero(0, 0);
  RaiseCurtain();
}

void TowerMgr::SetZonePosition() {
  _ZoneNum = {{0}};
  _ZonePosition = {{{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}}};
  _ZoneRotation = {{0, 180, 0}};
  _WavePosition = {{-1, 0, 2.3f}, {1, 0, 2.3f}, {2.3f, 0, 0}, {1, 0, -2.3f}, {-1, 0, -2.3f}};
  _NextPosition = {0, 1};
}

void TowerMgr::PlayPhase() {
  switch (_Phase) {
    case kIntro:
      return ReadyStart();
    case kWalkIn:
      return WalkStart();
    case kWaves:
      return StartRoutine("SetEnemy", SetEnemy());
  }
}

// The waves share the floor's enemy slots, and each one's arrival heals those left over from before.
Routine TowerMgr::SetEnemy() {
  constexpr int kTightRing = 1;
  int EnemyNum = 0;  // the floor's enemy slots used so far, by every wave
  for (const glm::vec3 place : _WavePosition) {
    // The first wave comes at once; the wait applies from the second on.
    if (_WaveNum > 0) co_await GameSeconds(_WaveTime);
    const List<int> enemies = ZoneEnemies(kTowerZones, Floor(), _WaveNum);
    UnitMgr::Instance()->SetEnemyPosition(kTightRing);
    co_await BringIn(enemies, EnemyNum, place);
    // Adds the whole list, placed or not, so it is capped: with 20 slots, 18 used and 5 more
    // enemies, it stops at 20 and later waves find no slot.
    EnemyNum = std::min(EnemyNum + enemies.Count(), UnitMgr::Instance()->GetEnemyMgrCnt());
    BattleRestart();
    TowerUIMgr::Instance()->AddStep();
    // Raised only after the wave is in, so the win test in OnFrame cannot pass while the last wave
    // is still arriving.
    ++_WaveNum;
  }
}

void TowerMgr::BattleRestart() {
  const UnitMgr& units = *UnitMgr::Instance();
  SetState(GameState::Battle);
  for (const auto& enemy : units.Enemies()) enemy->BattleStart();
  for (const auto& hero : units.Heroes()) {
    // Called for each wave, so heroes who are still fighting are left to go on, and only idle ones
    // are started again.
    if (hero->GetState() == Unit::NPCState::Idle) hero->BattleStart();
  }
}

void TowerMgr::OnFrame() {
  CountDown();
  // An empty field alone is no win: if the first wave falls early, _WaveNum is 1 and not yet 5.
  // The result is tested after CountDown, which may have ended the battle in this very frame.
  if (!IsDecided() && _WaveNum == _WavePosition.Count() && UnitMgr::Instance()->GetEnemyListCnt() == 0) Win();
}

void TowerMgr::Win() {
  // Set before NextStage, because Conclude chooses its ending by it.
  _Result = BattleResult::Success;
  ++_WaveNum;
  ++_NextPosition.y;
  WalkStart();
  NextStage();
}

void TowerMgr::Conclude() {
  constexpr float kStairsSeconds = 1;
  constexpr int kClimbOverText = 1699;
  constexpr int kTopReachedText = 1700;
  const bool won = _Result == BattleResult::Success;
  if (won) {
    PlayerMgr::Instance()->AddFloor();
    // Tests the floor just reached, not the one just won: of 50 floors, winning 48 leads to 49,
    // which is the top, so no further scene is loaded.
    if (!IsTowerTop(Floor())) return FadeMgr::Instance()->FaceShow(kStairsSeconds, {this, &TowerMgr::MoveFloorScene});
  }
  ShowNotice(won ? kTopReachedText : kClimbOverText);
  FadeToStage();
}

void TowerMgr::MoveFloorScene() { SystemMgr::Instance()->MoveScene("Tower", false); }

}  // namespace tenfold
