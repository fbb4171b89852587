/*
 * Runs the loop of a fight: FindStart picks a target, the Find routine walks up to it, and
 * BattleStart chooses an attack or a skill, whose routine waits for the moment of the hit, sends
 * it and calls BattleStart again. A hit is built by MakeHit from the striker's stats and passed by
 * value to SetDamage of each target, which resolves it and may start its death. UnitMgr's
 * _ActiveSkill is shared by both sides: while a caster holds it, other skills wait, and hits that
 * are not of an active skill are dropped.
 */
#include "battle/fighters/Fighter.h"

#include <limits>
#include <string_view>

#include "battle/effects/EffectMgr.h"
#include "battle/effects/Hit.h"
#include "battle/effects/HitMgr.h"
#include "battle/field/Battle.h"
#include "battle/field/CameraMgr.h"
#include "battle/field/UnitMgr.h"
#include "core/device/ConfigMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/Object.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/world/Agent.h"
#include "host/world/Model.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

std::string MissText(bool avoidedByHero) {
  const std::string country = ConfigMgr::Instance()->GetCountry();
  if (country == "Taiwan" || country == "Japan") return avoidedByHero ? "闪避" : "未命中";
  return avoidedByHero ? "AVOID" : "MISS";
}

}  // namespace

List<Ref<Fighter>> Fighter::Allies() const {
  return IsHero() ? UnitMgr::Instance()->Heroes() : UnitMgr::Instance()->Enemies();
}

List<Ref<Fighter>> Fighter::Opponents() const {
  return IsHero() ? UnitMgr::Instance()->Enemies() : UnitMgr::Instance()->Heroes();
}

// ---- Search and chase ----

bool Fighter::CanAttack() const { return Target() && Target()->GetState() != NPCState::Dead; }

float Fighter::GetTargetDistancePow2() {
  if (!Target()) return std::numeric_limits<float>::max();
  const glm::vec3 gap = Target()->Position() - Position();
  _Distance = glm::dot(gap, gap);
  return _Distance;
}

// Both sides are squared, which spares the root: with a range of 3, a gap of (2, 0, 2) gives 8
// against 9 and counts as in range.
bool Fighter::IsTargetInRange() { return GetTargetDistancePow2() <= _RangePow2; }

void Fighter::FindStart() {
  SetState(NPCState::Find);
  ChooseTarget();
  if (Target()) {
    StartRoutine("Find", Find());
  } else {
    // Nobody is left to fight, so the loop ends here until it is started again from outside.
    IdleStart();
  }
}

Routine Fighter::Find() {
  // Asked again in every frame, because the target moves and another fighter may kill it on the
  // way.
  while (CanAttack() && !IsTargetInRange()) {
    _Agent->SetDestination(Target()->Position(), /*apart=*/true);
    co_await NextFrame();
  }
  if (CanAttack()) {
    BattleStart();
  } else {
    // The target fell before it came into range, so another is looked for.
    FindStart();
  }
}

// ---- The normal attack ----

void Fighter::AttackStart() {
  BattleStop();
  // Also catches a missing target, whose distance is the largest float, so that the call to Face
  // below does not meet a null one.
  if (!IsTargetInRange()) {
    // Never chase as Idle: a party that is all Idle counts as having won.
    SetState(NPCState::Find);
    StartRoutine("Find", Find());
    return;
  }
  Owner().Face(Target()->Position());
  StandStill();
  SetState(NPCState::Attack);
  StartRoutine("Attack", Attack());
}

Routine Fighter::Attack() {
  // An animation of 1.2 seconds with a delay of 0.25 hits after 0.3 and waits the other 0.9, so
  // the swing lasts as long as its animation.
  const float hitTime = _AttackAnimLength * CSVMgr::Instance()->GetNormalHitDelay(_TableNum);
  co_await GameSeconds(hitTime);
  AttackDamage();
  co_await GameSeconds(_AttackAnimLength - hitTime);
  BattleStart();
}

void Fighter::AttackDamage() {
  static const List<std::string_view> kScenesWithProjectiles{"Boss", "Colosseum", "Dungeon", "Raid", "Stage", "Tower"};
  const int projectile = CSVMgr::Instance()->GetHeroHit(_TableNum);
  if (projectile >= 0 && kScenesWithProjectiles.Contains(SystemMgr::Instance()->_Scene)) {
    // Where the target stands is not used; one that has fallen in the meantime leaves the thrower's own place.
    const glm::vec3 aim = Target() ? Target()->Position() : Position();
    _projectileFx = HitMgr::Instance()->CreateHit(&Owner(), aim, IsHero() ? "Enemy" : "Hero", projectile);
    if (_projectileFx) _projectileFx->_Owner = this;
  }
  // A thrown projectile takes the place of the direct blow. Without one, the target must still be
  // alive and within reach at this moment, not just when the swing began.
  if (!_projectileFx && CanAttack() && IsTargetInRange()) ApplyNormalAttackDamage();
}

void Fighter::ApplyNormalAttackDamage() {
  if (!Target()) return;
  ResourceMgr::Instance()->PlaySound("FX", CSVMgr::Instance()->GetNormalHitSound(_TableNum));
  Target()->SetDamage(MakeHit(-1, DamageTag::Normal));
}

DamageParam Fighter::MakeHit(int skill, DamageTag tag) const {
  DamageParam hit(_TableNum, skill, tag);
  hit._HitRate = GetHitRate();
  hit._Peneration = GetPeneration();
  // In this order, whatever the order in which a call's arguments are worked out.
  const double damage = GetNormalAttackDamage();
  // Rolled once for the whole hit, so a skill that strikes everyone is critical for all its
  // targets or for none. Whether it hits is rolled by each target.
  const bool critical = GetIsCritical();
  hit.SetDamage(damage, critical, GetCriticalAtkPercent());
  return hit;
}

// ---- Skills ----

void Fighter::ShowSkill(int effect, int sound) {
  EffectMgr::Instance()->CreateSkillEffect(Owner(), effect);
  ResourceMgr::Instance()->PlaySound("FX", sound);
}

bool Fighter::AutoSkillCheck() const {
  constexpr int kAutoSkillAwakening = 2;
  return CanAttack() && !UnitMgr::Instance()->_ActiveSkill && AutoSkillAwakening() >= kAutoSkillAwakening &&
         _AutoSkillCool < SystemMgr::GetTimestamp();
}

void Fighter::AutoSkillStart() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  BattleStop();
  StandStill();
  ShowSkill(sheets.GetSkillCastEffect(_AutoSkillID), sheets.GetSkillCastSound(_AutoSkillID));
  // Spent at the start, so a cast that is broken off still has to cool down.
  ApplyAutoSkillCool(1);
  SetState(NPCState::AutoSkill);
  StartRoutine("AutoSkill", AutoSkill());
}

Routine Fighter::AutoSkill() {
  const float hitTime = _Skill2AnimLength * CSVMgr::Instance()->GetSkillHitDelay(_AutoSkillID);
  co_await GameSeconds(hitTime);
  AutoSkillDamage();
  co_await GameSeconds(_Skill2AnimLength - hitTime);
  BattleStart();
}

void Fighter::AutoSkillDamage() {
  // Holds for every kind of skill: a heal for the team also comes to nothing if the target has
  // died or moved out of range.
  if (!CanAttack() || !IsTargetInRange()) return;
  SendSkillDamage(CSVMgr::Instance()->GetSkillTarget(_AutoSkillID), MakeHit(_AutoSkillID, DamageTag::Auto), false);
}

bool Fighter::ActiveSkillCheck() {
  if (_SkillID < 0 || _SkillCool > SystemMgr::GetTimestamp() || GetRemainHP() <= 0) return false;
  if (Battle::Instance()->GetState() != Battle::GameState::Battle) return false;
  if (UnitMgr::Instance()->_ActiveSkill || Opponents().empty()) return false;

  // A target that has fallen is kept, and the skill is spent on it.
  if (!Target() && CSVMgr::Instance()->GetSkillTarget(_SkillID) == SkillTargetType::Enemy) ChooseTarget();
  return true;
}

void Fighter::ActiveSkillStart() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  // From here on normal and auto hits are dropped, even those already on their way.
  UnitMgr::Instance()->_ActiveSkill = this;
  OnActiveSkill();
  StandStill();
  ShowSkill(sheets.GetSkillCastEffect(_SkillID), sheets.GetSkillCastSound(_SkillID));
  ApplySkillCool(1);
  SetState(NPCState::ActiveSkill);
  StartRoutine("ActiveSkill", ActiveSkill());
  Owner().SetLayerBelow("Character");
  CameraMgr::Instance()->ShowSkillRig(this, Target() && Target()->IsBoss());
}

Routine Fighter::ActiveSkill() {
  co_await GameSeconds(CSVMgr::Instance()->GetSkillEffectPlayTime(_SkillID));
  ActiveSkillDamage();
  ActiveSkillEnd();
}

void Fighter::ActiveSkillDamage() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  ShowSkill(sheets.GetSkillShotEffect(_SkillID), sheets.GetSkillShotSound(_SkillID));
  // A hero's skill is spread over its opponents in time; an enemy's lands on all of them at once.
  SendSkillDamage(sheets.GetSkillTarget(_SkillID), MakeHit(_SkillID, DamageTag::Active), IsHero());
}

void Fighter::ActiveSkillEnd() {
  // Freed first, because the skill checks in BattleStart refuse while the lock is held. It is
  // freed for a dead caster too, or everybody's normal hits would go on being dropped.
  ReleaseSkillLock();
  if (GetState() != NPCState::Dead) BattleStart();
}

void Fighter::SendSkillDamage(SkillTargetType target, const DamageParam& hit, bool staggered) {
  // Only opponents are staggered; the caster and its allies take theirs at once.
  const auto strike = [&](Fighter& opponent) { staggered ? opponent.SetSkillEffect(hit) : opponent.SetDamage(hit); };
  switch (target) {
    case SkillTargetType::Myself:
      SetDamage(hit);
      break;
    case SkillTargetType::Team: {
      const auto allies = Allies();
      allies[Service<Random>().Int(0, allies.Count())]->SetDamage(hit);
      break;
    }
    case SkillTargetType::TeamAll:
      for (const auto& ally : Allies()) ally->SetDamage(hit);
      break;
    case SkillTargetType::Enemy:
      if (Target()) strike(*Target());
      break;
    case SkillTargetType::EnemyAll:
      for (const auto& opponent : Opponents()) strike(*opponent);
      break;
    case SkillTargetType::None:
      break;
  }
}

// ---- Taking a hit ----

void Fighter::SetSkillEffect(DamageParam hit) {
  constexpr float kLongestDelay = 0.5f;
  StartRoutine("SkillEffect", TakeAfter(Service<Random>().Float(0, kLongestDelay), hit));
}

// The hit is taken by value, since the routine outlives the call that started it.
Routine Fighter::TakeAfter(float seconds, DamageParam hit) {
  co_await GameSeconds(seconds);
  SetDamage(hit);
}

void Fighter::SetDamage(DamageParam hit) {
  if (UnitMgr::Instance()->_ActiveSkill && hit._DamageType != DamageTag::Active) return;
  // The dead take nothing more, not even a heal, so a late hit cannot start a second death.
  if (GetRemainHP() <= 0) return;

  const double amount = hit.CalcDamage(GetDefense());
  switch (hit.GetDamageType()) {
    case DamageType::Attack:
      TakeAttack(hit, amount);
      break;
    case DamageType::Buff:
      TakeBuff(hit, amount);
      break;
    case DamageType::Heal:
      Heal(amount);
      ShowText(DamageText::Heal, "+" + SystemMgr::GetDoubleString(amount, false));
      break;
    case DamageType::Unknown:
      return;
  }
  // Reached after a missed attack as well, so a miss also shows the hit effect and plays its
  // sound.
  EffectMgr::Instance()->CreateHitEffect(Owner(), hit._HitEffect);
  ResourceMgr::Instance()->PlaySound("FX", hit._HitSound);
  if (GetRemainHP() <= 0 && GetState() != NPCState::Dead) DeadStart();
}

void Fighter::TakeAttack(const DamageParam& hit, double amount) {
  if (!hit.CalcIsHit(GetAvoid())) return ShowText(IsHero() ? DamageText::Avoid : DamageText::Miss, MissText(IsHero()));
  // This may fall below 0, which is why the tests for death use <= 0.
  _RemainHP -= amount;
  const DamageText plain = IsHero() ? DamageText::OnHero : DamageText::OnEnemy;
  const DamageText critical = IsHero() ? DamageText::CriticalOnHero : DamageText::CriticalOnEnemy;
  ShowText(hit._IsCritical ? critical : plain, SystemMgr::GetDoubleString(amount, false));
}

void Fighter::ShowText(DamageText kind, std::string text) {
  const TextPlace place = IsBoss() ? TextPlace::Beside : TextPlace::Overhead;
  EffectMgr::Instance()->CreateDamageEffect(Owner(), kind, std::move(text), place);
}

void Fighter::TakeBuff(const DamageParam& hit, double chance) {
  const bool provokes = hit._EffectType == AbilityType::Provocation;
  // Power 300 gives a chance of 0.3: a roll of 0.25 provokes, and one of 0.3 or more fails without
  // leaving a buff.
  if (provokes && Service<Random>().Float(0, 1) >= chance) return;
  // Set before the searches below, since ComesFirst in UnitMgr reads this buff to put the provoker
  // in front.
  SetActiveBuff(hit._SkillID, hit.GetBuffDurationTime());
  if (!provokes) return;

  // A new search would cut the caster's skill short and leave the battlefield locked.
  for (const auto& opponent : Opponents()) {
    if (opponent.Get() != UnitMgr::Instance()->_ActiveSkill.Get()) opponent->FindStart();
  }
}

}  // namespace tenfold
