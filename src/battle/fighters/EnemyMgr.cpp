/*
 * Takes an enemy slot through one life after another. SetEnemy adopts a row, joins the living list
 * and makes the model, InitHP fills the HP, BattleStart picks each next action, and Dead pays the
 * reward and leaves the list. While the slot's HP is 0, Fighter::SetDamage ignores every hit on
 * it. The level follows the player's stage, and the rewards go to the player or to the battle.
 */
#include "battle/fighters/EnemyMgr.h"

#include "battle/effects/EffectMgr.h"
#include "battle/field/Battle.h"
#include "battle/field/CameraMgr.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Device.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Gauge.h"
#include "host/world/Particles.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

bool IsTreasureEnemy(int row) { return row == 72 || row == 73; }

}  // namespace

void EnemyMgr::Bind(Binder& layout) {
  layout.Field("_HPBar", _HPBar, Binder::Need::Optional);
  layout.Field("_EnemyGlow", _EnemyGlow);
  layout.Setting("slotNum", _SlotNum);
}

void EnemyMgr::OnWake() {
  Fighter::OnWake();
  if (_HPBar) _HPBar->Owner().SetShown(false);
  ShowMarks(false);
}

void EnemyMgr::OnFrame() {
  constexpr float kGlowTurn = -2;  // degrees a frame
  // An empty slot has no HP to show, and an arena slot's would come from an opponent who may not have arrived.
  if (_TableNum < 0) return;
  if (_EnemyGlow->IsShown()) {
    const glm::vec3 angles = _EnemyGlow->angles;
    // An angle of -359 turns to -361 and wraps to -1, so it stays small however long the fight
    // lasts.
    _EnemyGlow->SetAngles({angles.x, std::fmod(angles.y + kGlowTurn, 360.0f), angles.z});
  }
  UpdateHPBar();
  Fighter::OnFrame();
}

// The bar's pin and the glow.
void EnemyMgr::ShowMarks(bool shown) {
  if (_HPBar) _HPBar->Owner().Parent()->SetShown(shown);
  _EnemyGlow->SetShown(shown);
}

// Call it after SetEnemy, which clears the flag and shows the bar's pin again.
void EnemyMgr::MakeBoss() {
  isBoss_ = true;
  if (_HPBar) _HPBar->Owner().Parent()->SetShown(false);
}

void EnemyMgr::UpdateHPBar() {
  if (!_HPBar) return;
  // A hidden bar is only switched on in this frame; its value follows from the next one.
  if (!_HPBar->Owner().IsShown()) return _HPBar->Owner().SetShown(true);
  _HPBar->SetValue(static_cast<float>(GetRemainHP() / GetMaxHP()));
}

int EnemyMgr::AutoSkillAwakening() const { return CSVMgr::Instance()->GetAwaken(_TableNum); }

void EnemyMgr::SetEnemy(int row) {
  _TableNum = row;
  // AttackDamage lands no direct blow while a projectile is held, so one kept from the former row
  // could disarm a new row that throws nothing.
  _projectileFx = nullptr;
  isBoss_ = false;
  Owner().SetShown(row >= 0);
  if (_HPBar) _HPBar->Owner().SetShown(row >= 0);
  if (row < 0) {
    _EnemyGlow->SetShown(false);
    return;
  }
  ShowMarks(true);

  SetStatus();
  MakeModel();
  _ParticleSystem = _Obj->AllBelow<Particles>();
  for (const auto& glow : _ParticleSystem) glow->Owner().SetShown(false);
}

void EnemyMgr::SetStatus() {
  UnitMgr::Instance()->AddEnemyList(this);
  SetAgent(true);
  _Grade = CSVMgr::Instance()->GetGrade(_TableNum);
  _Awaken = CSVMgr::Instance()->GetAwaken(_TableNum);
  ReadSheet(PlayerMgr::Instance()->GetStageFull() + 1);
  ResetActiveBuff();
  StartCooldowns();
}

void EnemyMgr::StartCooldowns(float part) {
  ApplySkillCool(part);
  ApplyAutoSkillCool(part);
}

int EnemyMgr::GradeOfStage() { return PlayerMgr::Instance()->GetStageFull() / 1000; }

void EnemyMgr::InitHP() {
  _MaxHP = CSVMgr::Instance()->GetTotalHP(_TableNum, _LV);
  _RemainHP = GetMaxHP();
}

// Only the enemies of the boss and of the arena have an active skill, so only they try it first.
void EnemyMgr::BattleStart() {
  // ActiveSkillCheck may choose a target as it runs, which the checks after it then use. FindStart
  // is left for a missing or dead target, and its search comes back here once somebody is in
  // range.
  if (ActiveSkillCheck() && CastsUnasked()) {
    ActiveSkillStart();
  } else if (AutoSkillCheck()) {
    AutoSkillStart();
  } else if (AttackCheck()) {
    AttackStart();
  } else {
    FindStart();
  }
}

Fighter* EnemyMgr::Target() const { return _Hero.Get(); }

void EnemyMgr::ChooseTarget() { _Hero = UnitMgr::Instance()->FindHero(this); }

void EnemyMgr::Heal(double amount) {
  _RemainHP += amount;
  if (GetRemainHP() > GetMaxHP()) _RemainHP = GetMaxHP();
}

void EnemyMgr::Dead() {
  _Hero = nullptr;
  // A stored 0 means that shaking is on.
  if (PrefsMgr::Instance()->GetCameraShakeOnOff() == 0) {
    CameraMgr::Instance()->SetShake(1);
    Service<Device>().Vibrate();
  }
  EffectMgr::Instance()->CreateDieEffect(Owner());
  PayForKill();

  ShowMarks(false);
  SetAgent(false);
  _Obj->Destroy();
  // Once out of the list, it is no longer found by a search or struck by a skill that hits all
  // enemies.
  UnitMgr::Instance()->RemoveEnemyList(this);
}

void EnemyMgr::PayForKill() const {
  constexpr double kTreasureFactor = 50;
  PlayerMgr& player = *PlayerMgr::Instance();
  Battle& battle = *Battle::Instance();

  // A treasure enemy pays its gold in every mode, straight to the player: a reward of 200 becomes
  // 10000. Others pay gold through the battle, and only where kills pay. Experience follows that
  // second rule for both.
  if (IsTreasureEnemy(_TableNum)) {
    player.AddResource(PaymentType::Gold, player.GetRewardGoldWhenKillEnemy() * kTreasureFactor, true);
    player.AddEventValue(GoalType::TreasureEnemiesDefeated, 1, false);
  } else if (battle.PaysForKills()) {
    battle.SetData(Battle::kGold, player.GetRewardGoldWhenKillEnemy());
  }
  if (battle.PaysForKills()) battle.SetData(Battle::kExperience, CSVMgr::Instance()->GetRewardExp(_TableNum));
}

}  // namespace tenfold
