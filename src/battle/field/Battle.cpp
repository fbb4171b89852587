/*
 * Drives a battle as a loop of phases. Each fixed step polls the heroes for the current activity,
 * and once they have all come to rest the state drops to Idle and CheckPhase picks what comes
 * next, typically through ReadyStart, WalkStart or BattleStart. Finish records the outcome and
 * schedules NextStage. The rest serves the modes: placing the party, a random walk over a three by
 * three grid whose last cell is kept in PrefsMgr, and rewards held back until ApplyData.
 */
#include "battle/field/Battle.h"

#include <algorithm>

#include "battle/field/CameraMgr.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/FadeMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Object.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

constexpr int kGridSide = 3;

// One step on the grid and the yaw that faces along it: {1, 0} goes towards positive X at 90
// degrees.
struct Way {
  Battle::Cell step;
  float yaw;
};
// Opposite ways are neighbours in this list: way ^ 1 turns round.
const Array<Way, 4> kWays{{{{{-1, 0}, 270}, {{1, 0}, 90}, {{0, 1}, 0}, {{0, -1}, 180}}}};

bool IsOnGrid(Battle::Cell cell) { return std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < kGridSide; }

// Also true for an empty list, so BattleCheck counts a party without heroes as beaten.
bool AllHeroesAre(Unit::NPCState state) {
  return std::ranges::all_of(UnitMgr::Instance()->_HeroList,
                             [state](const auto& hero) { return hero->GetState() == state; });
}

}  // namespace

// Nothing is polled in Idle, so a phase that starts no activity stays put until something else,
// such as the BattleStartAfter timer, moves it on.
void Battle::OnFixedStep() {
  switch (_GameState) {
    case GameState::Ready:
      return ReadyCheck();
    case GameState::Walk:
      return WalkCheck();
    case GameState::Battle:
      return BattleCheck();
    case GameState::Idle:
    case GameState::Return:
      return;
  }
}

void Battle::ReadyCheck() {
  if (!AllHeroesAre(Unit::NPCState::Idle)) return;
  // Must come before CheckPhase, which may start an activity and set its own state; the other way
  // round, that state would be overwritten.
  _GameState = GameState::Idle;
  CheckPhase();
}

void Battle::WalkCheck() { ReadyCheck(); }

void Battle::BattleCheck() {
  if (!AllHeroesAre(Unit::NPCState::Dead)) return ReadyCheck();
  // Stops the polling while the delay before NextStage runs.
  _GameState = GameState::Idle;
  Finish(BattleResult::Fail);
}

void Battle::SetBattleType() {
  battleType = SystemMgr::Instance()->_Scene == "Stage" ? BattleType::Formation : BattleType::Brawl;
}

void Battle::SetHero(int x, int z) {
  UnitMgr& units = *UnitMgr::Instance();
  SetBattleType();
  for (int slot = 0; slot < units.GetHeroMgrCnt(); ++slot) units.GetHeroMgr(slot)->SetHero(slot);

  const glm::vec3 centre = _ZonePosition[x][z];
  if (battleType == BattleType::Formation) {
    units.SetHeroBackPosition(0, 0);
    for (const auto& hero : units._HeroList) {
      hero->Place(centre + units.GetHeroPosition(hero->Owner().name));
      // Faces the centre of `_NextPosition`, not of the cell passed in, so `_NextPosition` must
      // already be a valid cell.
      hero->Owner().Face(ZoneCentre());
    }
  } else {
    units.SetHeroCenterPosition();
    for (const auto& hero : units._HeroList) {
      hero->Place(centre + units.GetHeroRandomPosition());
      hero->Owner().SetAngles(_ZoneRotation[_Way]);
    }
  }
  for (const auto& hero : units._HeroList) hero->InitHP(true);
}

void Battle::ReadyStart() {
  _GameState = GameState::Ready;
  for (const auto& hero : UnitMgr::Instance()->_HeroList) hero->ReadyStart();
}

void Battle::WalkStart() {
  UnitMgr& units = *UnitMgr::Instance();
  _GameState = GameState::Walk;
  if (battleType == BattleType::Formation) {
    // Points back to where the party came from: walking from {0, 1} to {1, 1} gives {-1, 0}, so
    // the rows form on that side of the new centre.
    const Cell behind = _PrevPostion - _NextPosition;
    units.SetHeroBackPosition(behind.x, behind.y);
    MovePrevPos();
  } else {
    units.SetHeroCenterPosition();
    for (const auto& hero : units._HeroList) hero->WalkStart(ZoneCentre() + units.GetHeroRandomPosition());
  }
}

void Battle::MovePrevPos() {
  const UnitMgr& units = *UnitMgr::Instance();
  for (const auto& hero : units._HeroList) hero->WalkStart(ZoneCentre() + units.GetHeroPosition(hero->Owner().name));
}

void Battle::BattleStart() {
  const UnitMgr& units = *UnitMgr::Instance();
  _GameState = GameState::Battle;
  for (const auto& enemy : units.Enemies()) enemy->BattleStart();
  for (const auto& hero : units.Heroes()) hero->BattleStart();
}

void Battle::BattleStartAfter(float seconds) { CallAfter("BattleStart", seconds, {this, &Battle::BattleStart}); }

void Battle::Finish(BattleResult result, float seconds) {
  // The first result stands, and NextStage is scheduled only once.
  if (_Result != BattleResult::Unknown) return;
  _Result = result;
  CallAfter("NextStage", seconds, {this, &Battle::NextStage});
}

void Battle::RaiseCurtain() {
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  BottomUIMgr::Instance()->Show();
  // The script begins when the fade calls CheckPhase, which raises `_Phase` before a mode acts on
  // it.
  FadeMgr::Instance()->FaceHide(kFadeSeconds, {this, &Battle::CheckPhase});
}

void Battle::FadeToStage(float seconds) { FadeMgr::Instance()->FaceShow(seconds, {this, &Battle::MoveStageScene}); }

void Battle::MoveStageScene() { SystemMgr::Instance()->MoveScene("Stage", false); }

void Battle::SetStage(const std::string& type, int number) {
  const Ref<Object> scenery = ResourceMgr::Instance()->GetPrefab(type, number);
  scenery->SetParent(Owner());
  scenery->SetPosition({0, 0, 0});
}

List<int> Battle::ZoneEnemies(int contentType, int episode, int zone) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int row = sheets.GetEpZoneIDX(contentType, episode, zone);
  List<int> enemies;
  for (int group = 0; group < CSVMgr::kEnemyGroups; ++group) {
    const int character = sheets.GetEpZoneCharacterIDX(row, group);
    // A negative character marks an unused group. Groups of 7 twice, -1, and 9 once give {7, 7,
    // 9}.
    if (character >= 0) enemies.insert(enemies.end(), sheets.GetEpZoneCharacterCount(row, group), character);
  }
  return enemies;
}

void Battle::SetSquareGrid(float spacing) {
  _ZoneNum.assign(kGridSide, {});
  _ZonePosition.assign(kGridSide, {});
  for (int x = 0; x < kGridSide; ++x) {
    for (int z = 0; z < kGridSide; ++z) {
      // Cell {1, 2} is number 5 and, with a spacing of 10, lies at (0, 0, 10); cell {1, 1} is the
      // origin.
      _ZoneNum[x].push_back(kGridSide * x + z);
      _ZonePosition[x].push_back(glm::vec3(x - 1, 0, z - 1) * spacing);
    }
  }
  _ZoneRotation.clear();
  // Kept in the order of kWays, so that `_Way` indexes both lists.
  for (const Way& way : kWays) _ZoneRotation.emplace_back(0, way.yaw, 0);
}

Battle::Cell Battle::SavedCell() {
  return {PrefsMgr::Instance()->GetPosition(0), PrefsMgr::Instance()->GetPosition(1)};
}

void Battle::SaveCell() const { PrefsMgr::Instance()->SetPosition(_NextPosition.x, _NextPosition.y); }

void Battle::MoveNext() {
  // Read before SaveCell overwrites it: the saved cell is the one left on the previous move, which
  // SetNextPosition must not return to.
  _StartPostion = SavedCell();
  SaveCell();
  _PrevPostion = _NextPosition;
  SetNextPosition();
}

void Battle::SetNextPosition() {
  _Way = Service<Random>().Int(0, kWays.Count());
  // On a side of three, the opposite way is on the grid whenever this one is not. From {0, 1},
  // {-1, 0} leads off, so the party goes to {1, 1}.
  if (!IsOnGrid(_PrevPostion + kWays[_Way].step)) _Way ^= 1;
  _NextPosition = _PrevPostion + kWays[_Way].step;
  CheckNextPosition();
}

void Battle::CheckNextPosition() {
  const bool turnsBack = _NextPosition == _StartPostion;
  // Draws again until the way is a new one. This ends because even a corner has two neighbours: at
  // {0, 0}, coming from {1, 0}, only {0, 1} is accepted.
  if (turnsBack) return SetNextPosition();

  // Half of the walks are seen from behind, the others from the side.
  const bool fromTheSide = Service<Random>().Int(0, 2) == 1;
  // For a walk towards positive X, yaw 90 looks from behind and yaw 0 from the side.
  CameraMgr::Instance()->SetRotate(_ZoneRotation[_Way] - glm::vec3(0, fromTheSide ? 90 : 0, 0));
  WalkStart();
}

void Battle::ApplyData() {
  // Emptied as it is read, so a second call pays nothing twice.
  const auto pending = std::exchange(_Data, {});
  if (pending[kGold] > 0) PlayerMgr::Instance()->AddResource(PaymentType::Gold, pending[kGold], true);
  if (pending[kExperience] > 0) PlayerMgr::Instance()->AddEXP(ToInt(pending[kExperience]));
}

void Battle::SetFightVoice(bool on) {
  PlayerMgr::Instance()->SetVoiceRotation();
  _FightVoice = on;
}

void Battle::CheckCheerupVoice() {
  const UnitMgr& units = *UnitMgr::Instance();
  // An empty party leaves the flag unset, so the cheer can still play later.
  if (_CheerupVoice || units.GetHeroListCnt() == 0) return;
  _CheerupVoice = true;
  ResourceMgr::Instance()->PlaySound("Voice", CSVMgr::Instance()->GetHeroCheerupVoice(units.GetHeroList(0)->_TableNum));
}

}  // namespace tenfold
