/*
 * Runs a daily dungeon as a series of equal rounds, each of two walks and two fights. OnStart
 * takes the dungeon from the player, sets up the clock, the step marks and the map, and begins
 * round 0. PlayPhase then acts on the current phase, and at the end of a round either goes back to
 * the intro through NextRound or calls Win. Enemy levels and the HUD read their numbers from this
 * manager or from the player's _PlayDungeon, so both must be set before they ask.
 */
#include "modes/dungeon/DungeonMgr.h"

#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"
#include "modes/dungeon/DungeonClear.h"
#include "modes/shared/ChallengeHero.h"
#include "modes/shared/TimedHud.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

enum Phase { kIntro = 1, kFirstWalk, kFirstFight, kSecondWalk, kSecondFight, kRoundOver };

class DungeonHeroMgr final : public ChallengeHero {};

class DungeonEnemyMgr final : public EnemyMgr {
 public:
  void SetStatus() override {
    EnemyMgr::SetStatus();
    SetLevel(GetLv());
  }

  /// Five levels more each round, but always the first level on the easiest difficulty.
  static int GetLv() {
    constexpr int kLevelsPerRound = 5;
    const CSVMgr& sheets = *CSVMgr::Instance();
    const DungeonMgr& dungeon = *DungeonMgr::Instance();
    // The added level and the round don't count on difficulty 0.
    if (sheets.GetDungeonDifficulty(dungeon._DungeonIDX) == 0) return 1;
    // With 20 added levels in the sheet, rounds 0, 1 and 2 give levels 20, 25 and 30.
    return sheets.GetDungeonAddedEnemyLv(dungeon._DungeonIDX) + kLevelsPerRound * dungeon._Round;
  }
};

class DungeonUIMgr final : public SingleTon<DungeonUIMgr, TimedHud> {
 public:
  void SetScreen() override {
    const CSVMgr& sheets = *CSVMgr::Instance();
    const int dungeon = PlayerMgr::Instance()->_PlayDungeon;
    SetTitles(sheets.GetDungeonName(dungeon), sheets.GetDungeonDifficultyName(sheets.GetDungeonDifficulty(dungeon)));
    ClearSteps();
    // Takes the battle's remaining time, not the full limit, so that redrawing the HUD does not
    // give time back.
    StartTime(TimedBattle().GetRemainTime());
  }
};

const LayoutClass<DungeonMgr> kDungeonMgr("DungeonMgr");
const LayoutClass<DungeonHeroMgr> kDungeonHeroMgr("DungeonHeroMgr");
const LayoutClass<DungeonEnemyMgr> kDungeonEnemyMgr("DungeonEnemyMgr");
const LayoutClass<DungeonUIMgr> kDungeonUIMgr("DungeonUIMgr");

}  // namespace

void DungeonMgr::OnStart() {
  constexpr float kTimeLimit = 180;
  constexpr int kFightsPerRound = 2;
  // A copy of its own, so the battle still knows its dungeon after Win sets the player's value to
  // -1.
  _DungeonIDX = PlayerMgr::Instance()->_PlayDungeon;
  _Difficulty = CSVMgr::Instance()->GetDungeonDifficulty(_DungeonIDX);
  // Rounds count from 0, so difficulty 2 plays rounds 0, 1 and 2, which makes 2 * (2 + 1) = 6 step
  // marks.
  _EndRound = _Difficulty;
  _RemainTime = kTimeLimit;
  DungeonUIMgr::Instance()->StartTime(_RemainTime);
  DungeonUIMgr::Instance()->SetStepObj(kFightsPerRound * (_Difficulty + 1));

  SetZonePosition();
  BeginRound();
  SetStage("dungeon", CSVMgr::Instance()->GetDungeonEpIDX(_DungeonIDX));
  RaiseCurtain();
}

// Each difficulty has a lane of the map to itself.
void DungeonMgr::SetZonePosition() {
  constexpr float kSpacing = 9.2f;
  const int first = 3 * _Difficulty;
  // Difficulty 0 has zones 0 to 2 at x = -9.2, difficulty 1 has zones 3 to 5 at x = 0, and
  // difficulty 2 has zones 6 to 8 at x = 9.2. Within a lane the zones lie 9.2 apart along z.
  const float lane = static_cast<float>(_Difficulty - 1) * kSpacing;
  _ZoneNum = {{first, first + 1, first + 2}};
  _ZonePosition = {{{lane, 0, -kSpacing}, {lane, 0, 0}, {lane, 0, kSpacing}}};
  _ZoneRotation = {{0, 0, 0}};
}

void DungeonMgr::BeginRound() {
  _NextPosition = {0, 1};
  SetHero(0, 0);
}

void DungeonMgr::PlayPhase() {
  switch (_Phase) {
    case kIntro:
      return ReadyStart();
    case kFirstWalk:
      return WalkStart();
    case kSecondWalk:
      // BeginRound points at zone 1 for the first walk, and this moves the target on to zone 2.
      ++_NextPosition.y;
      return WalkStart();
    case kFirstFight:
    case kSecondFight:
      StartRoutine("SetEnemy", SetEnemy(kDungeonZones, CSVMgr::Instance()->GetDungeonContentType(_DungeonIDX)));
      // One mark for each fight, which is what the total set in OnStart counts on.
      return DungeonUIMgr::Instance()->AddStep();
    case kRoundOver:
      return _Round < _EndRound ? StartRoutine("NextRound", NextRound()) : Win();
  }
}

Routine DungeonMgr::NextRound() {
  // The party holds still between rounds, and until it has gathered at the start again.
  SetPartyAgents(false);
  co_await GameSeconds(2);
  _Phase = kIntro;
  // Raised before the next fights, since the enemies' level depends on it.
  ++_Round;
  BeginRound();
  co_await GameSeconds(1);
  SetPartyAgents(true);
  CheckPhase();
}

void DungeonMgr::SetPartyAgents(bool on) {
  for (const auto& hero : UnitMgr::Instance()->_HeroList) hero->SetAgent(on);
}

void DungeonMgr::Win() {
  Finish(BattleResult::Success);
  // Without an entry nothing is paid, and the notice on the road does not show the reward as won.
  if (!PayDungeonClear(_DungeonIDX)) PlayerMgr::Instance()->_PlayDungeon = -1;
  // Counts towards goals and points even when there was no entry to pay for the reward.
  CountDungeonClear();
}

void DungeonMgr::Conclude() {
  Leave();
  PlayerMgr::Instance()->ShowDungeonResult(_Result == BattleResult::Success);
}

}  // namespace tenfold
