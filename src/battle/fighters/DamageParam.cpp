/*
 * Fills in what a blow carries and works out what it does to one target. The constructor looks up
 * the kind of effect, which decides how CalcDamage reads the skill's power. The striker then sets
 * the damage and the rates, and the target calls the Calc methods with its own defence and
 * avoidance.
 */
#include "battle/fighters/DamageParam.h"

#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"

namespace tenfold {

DamageParam::DamageParam(int heroRow, int skill, DamageTag tag) : _HeroNum(heroRow), _SkillID(skill), _DamageType(tag) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  _EffectType = skill < 0 ? AbilityType::DamageRate : sheets.GetSkillEffectType(skill, 0);
  _HitEffect = skill < 0 ? sheets.GetNormalHitEffect(heroRow) : sheets.GetSkillTargetEffect(skill);
  _HitSound = skill < 0 ? sheets.GetNormalHitSound(heroRow) : sheets.GetSkillHitSound(skill);
}

void DamageParam::SetDamage(double baseDamage, bool isCritical, float critical) {
  _BaseDamage = baseDamage;
  _IsCritical = isCritical && GetDamageType() != DamageType::Heal;
  _Critical = _IsCritical ? critical : 1;
}

DamageType DamageParam::GetDamageType() const {
  switch (_EffectType) {
    case AbilityType::DamageRate:
      return DamageType::Attack;
    case AbilityType::HealRate:
      return DamageType::Heal;
    case AbilityType::ReduceColosseumWaitTimeRate:
      return DamageType::Unknown;
    default:
      // Depends on the order of AbilityType: a kind outside this span that has no case above is
      // Unknown, and Fighter::SetDamage drops it.
      const bool known = _EffectType >= AbilityType::AddAttackRate && _EffectType <= AbilityType::RebirthStage;
      return known ? DamageType::Buff : DamageType::Unknown;
  }
}

double DamageParam::CalcDamage(double targetDefence) const {
  const int power = CSVMgr::Instance()->GetSkillEffectValue(_SkillID, 0);
  if (_EffectType == AbilityType::Provocation) return power / 1000.0;
  if (GetDamageType() == DamageType::Heal) return _BaseDamage * power / 1000;

  // Base 100 against defence 40 with penetration 500 and critical 2 gives (100 - 20) * 2 = 160; a
  // skill of power 1500 makes it 240. A blow that defence swallows whole still costs 1.
  double damage = (_BaseDamage - targetDefence * (1 - _Peneration / 1000)) * _Critical;
  if (_SkillID >= 0) damage = damage * power / 1000;
  return damage > 0 ? RoundHalfEven(damage) : 1;
}

bool DamageParam::CalcIsHit(double targetAvoid) const {
  // Rate 950 against avoidance 100 hits in about 85 of 100 rolls.
  return _HitRate - targetAvoid >= Service<Random>().Int(0, 1000);
}

float DamageParam::GetBuffDurationTime() const { return CSVMgr::Instance()->GetSkillDurationTime(_SkillID); }

}  // namespace tenfold
