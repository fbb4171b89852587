/*
 * Runs one arena match from loading to the return to the stage. OnWake fixes the opponent and the
 * clock, and OnStart lays the grid and places the player's heroes. PlayPhase then takes the match
 * through its phases: counting it, bringing in the enemies, and booking a win. Conclude shows the
 * banner, and a delayed call leaves the scene. With no opponent the match takes another way out,
 * through CallOff and ReturnStage, without a banner.
 */
#include "modes/arena/ColosseumMgr.h"

#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/WaitingMgr.h"
#include "core/types/Goals.h"
#include "host/runtime/markup/Binder.h"
#include "modes/arena/ColosseumResultMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ColosseumMgr> kColosseumMgr("ColosseumMgr");

enum Phase { kIntro = 1, kFight, kWon };

constexpr float kTimeLimit = 180;
constexpr float kGateDistance = 12;
constexpr int kLane = 1;  // the grid's middle column
// Used as the second index into _ZonePosition, so the order is that of the cells along the lane.
enum LaneCell { kOpponentGate, kRing, kPlayerGate };

// Adds up one stat over a side; an empty side gives 0. A virtual getter still resolves to each
// fighter's own class when called through the member pointer.
double Total(const List<Ref<Fighter>>& side, double (Unit::*stat)() const) {
  double total = 0;
  for (const auto& fighter : side) total += (*fighter.*stat)();
  return total;
}

}  // namespace

void ColosseumMgr::OnWake() {
  SingleTon::OnWake();
  const OpponentMgr& roster = *OpponentMgr::Instance();
  _Selected = roster._Selected;
  // If the roster has no player at the chosen index, _Opponent stays empty, and PlayPhase later
  // turns that into CallOff.
  if (roster.GetPlayerIDX(_Selected) >= 0) _Opponent = roster.GetOpponent(_Selected);
  _RemainTime = kTimeLimit;
}

void ColosseumMgr::OnStart() {
  WaitingMgr::Instance()->Close();
  SetSquareGrid(kGateDistance);
  SetHero(kLane, kPlayerGate);
  RaiseCurtain();
}

void ColosseumMgr::SetHero(int _PositionX, int _PositionY) {
  Battle::SetHero(_PositionX, _PositionY);
  // Must follow the base call, which brings in the heroes; before it there would be nobody to add
  // up.
  _MaxHerosHp = Total(UnitMgr::Instance()->Heroes(), &Unit::GetMaxHP);
}

double ColosseumMgr::GetRemainHerosHp() const { return Total(UnitMgr::Instance()->Heroes(), &Unit::GetRemainHP); }

double ColosseumMgr::GetRemainEnemiesHp() const { return Total(UnitMgr::Instance()->Enemies(), &Unit::GetRemainHP); }

void ColosseumMgr::PlayPhase() {
  switch (_Phase) {
    case kIntro:
      ReadyStart();
      return CountMatch();
    case kFight:
      // The ticket has already been spent in kIntro by now. That is why the way out through
      // CallOff ends in CancelColosseum and does not simply leave the scene.
      return _Opponent ? StartRoutine("SetEnemy", SetEnemy()) : CallOff();
    case kWon:
      return Win();
  }
}

void ColosseumMgr::CountMatch() {
  PlayerMgr& player = *PlayerMgr::Instance();
  // The ticket goes first: if the season has just ended, the answer to the count brings the server's tickets.
  player.UseChargedItem(ChargedItemType::ColosseumTicket);
  player.AddColosseumCnt();
  player.AddGoalProgress(GoalType::ArenaFights, 1);
}

Routine ColosseumMgr::SetEnemy() {
  constexpr int kWideRing = 0;
  constexpr float kSecondsApart = 0.2f;
  UnitMgr& units = *UnitMgr::Instance();
  units.SetEnemyPosition(kWideRing);
  for (int slot = 0; slot < kPartySize; ++slot) {
    const int hero = _Opponent->_Heros[slot]._IDX;
    // An empty slot costs no waiting time. The others keep their slot number, by which the enemy
    // finds its grade and skills in the opponent's data. Three heroes arrive over 0.6 seconds, as
    // the pause also follows the last one.
    if (hero < 0) continue;
    EnemyMgr& enemy = *units.GetEnemyMgr(slot);
    enemy.SetEnemy(hero);
    enemy.Place(_ZonePosition[kLane][kOpponentGate] + units.GetEnemyRandomPosition());
    enemy.Owner().Face(_ZonePosition[kLane][kRing]);
    co_await GameSeconds(kSecondsApart);
  }

  // The passives come after the HP is filled, so a passive that raises HP leaves the enemy short of its new most.
  for (const auto& enemy : units._EnemyList) enemy->InitHP();
  // Set only once everyone has arrived and been filled up. Until then it is 0, which the health
  // gauge draws as full.
  _MaxEnemiesHp = Total(units.Enemies(), &Unit::GetMaxHP);
  SetEnemyPassiveSkill();
  BattleStart();
}

// Gives every skill of every enemy to the whole side, the giver included, and the last argument
// marks the giver's own copy. Two enemies with two skills each make eight calls. It reads
// _Opponent unchecked, so it may run only from SetEnemy, which starts only when there is one.
void ColosseumMgr::SetEnemyPassiveSkill() {
  const auto& enemies = UnitMgr::Instance()->_EnemyList;
  for (const auto& giver : enemies) {
    for (int skillSlot = 0; skillSlot < _Opponent->GetHeroSkillCount(giver->_SlotNum); ++skillSlot) {
      const int skill = _Opponent->GetHeroSkillIDX(giver->_SlotNum, skillSlot);
      for (const auto& member : enemies) member->AddPassiveSkill(skill, giver->_SlotNum, member == giver);
    }
  }
}

void ColosseumMgr::Win() {
  Finish(BattleResult::Success);
  PlayerMgr::Instance()->AddColosseumWin(GetWinPoint());
  PlayerMgr::Instance()->AutoCollectFairy();
}

void ColosseumMgr::Conclude() {
  constexpr float kBannerSeconds = 2;
  // Any result other than Success shows the losing banner.
  ColosseumResultMgr::Instance()->Show(_Result == BattleResult::Success);
  CallAfter("ShowResultEnd", kBannerSeconds, {this, &ColosseumMgr::ShowResultEnd});
}

void ColosseumMgr::ShowResultEnd() {
  ColosseumResultMgr::Instance()->Close();
  MoveStageScene();
}

void ColosseumMgr::CallOff() {
  constexpr int kNobodyChosenText = 2601;
  constexpr int kOpponentGoneText = 2602;
  // A negative _Selected means that no choice was made; otherwise there was a choice, but the
  // roster no longer had that player. The scene is left only through the notice's callback.
  ShowNotice(_Selected < 0 ? kNobodyChosenText : kOpponentGoneText, {this, &ColosseumMgr::ReturnStage});
}

void ColosseumMgr::ReturnStage() {
  PlayerMgr::Instance()->CancelColosseum();
  ShowResultEnd();
}

}  // namespace tenfold
