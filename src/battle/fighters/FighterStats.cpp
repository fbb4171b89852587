/*
 * Turns a fighter's sheet values into the numbers that a blow is worked out with. HP, attack and
 * defence go through Grown, which gathers the bonus rates before multiplying, while the critical,
 * hit and penetration figures are plain sums of their sources. The masks _PowerSources and
 * _AimSources decide which buffs count towards which figure.
 */
#include "battle/fighters/Fighter.h"
#include "battle/fighters/HeroRules.h"
#include "host/platform/Format.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"

namespace tenfold {

// The rates are summed, not compounded. With base 1000, grade 2 (0.3), player level 10 (0.5) and
// no other rate, factor is 1.8; a collection gradeSum of 3 at 50 per grade then gives 1800 + 150 =
// 1950.
double Fighter::Grown(double base, float perGrade, AbilityType rate, AbilityType value, int sources) const {
  const Collection collection = GetCollection();
  const double factor = 1.0 + GetTotalBuffAbilityRate(rate, sources) + GetTotalEquipAbility(rate) / 1000 +
                        collection.rate / 1000 + GetGradeRate() + GetPlayerLvRate();
  return collection.gradeSum * perGrade + base * factor + GetTotalEquipAbility(value) +
         GetTotalBuffAbilityValue(value, sources);
}

double Fighter::GetOwnedMaxHP() const {
  // GetAddedHP already brings in the active skill's HP, so its bit is masked out here; otherwise
  // that buff would count twice.
  const int lasting = _PowerSources & ~GetBuffAbilityFlag::ActiveSkill;
  return RoundHalfEven(GetAddedHP() +
                       Grown(_MaxHP, kHpPerGrade, AbilityType::AddHpRate, AbilityType::AddHpValue, lasting));
}

double Fighter::GetNormalAttackDamage() const {
  return RoundHalfEven(
      Grown(_ATK, kPowerPerGrade, AbilityType::AddAttackRate, AbilityType::AddAttackValue, _PowerSources));
}

double Fighter::GetDefense() const {
  return RoundHalfEven(
      Grown(_DEF, kPowerPerGrade, AbilityType::AddDefenseRate, AbilityType::AddDefenseValue, _PowerSources));
}

bool Fighter::GetIsCritical() const {
  constexpr AbilityType kAbility = AbilityType::AddCriticalRate;
  const float chance = GetTotalEquipAbility(kAbility) + GetTotalBuffAbilityValue(kAbility, _PowerSources) + _Critical;
  return RoundHalfEven(chance) >= Service<Random>().Int(0, 1000);
}

// A multiplier in spite of the name: a total of 500 per mille gives 1.5, and a total of 0 gives 1.
float Fighter::GetCriticalAtkPercent() const {
  constexpr AbilityType kAbility = AbilityType::AddCriticalAttackRate;
  return (GetTotalEquipAbility(kAbility) + GetTotalBuffAbilityValue(kAbility, _PowerSources) + _CriticalAtk + 1000) /
         1000;
}

double Fighter::GetPeneration() const {
  constexpr AbilityType kAbility = AbilityType::AddPenerationRate;
  return _Peneration + GetTotalBuffAbilityValue(kAbility, _AimSources) + GetTotalEquipAbility(kAbility);
}

double Fighter::GetHitRate() const {
  constexpr AbilityType kAbility = AbilityType::AddHitRate;
  constexpr double kPerGrade = 100;
  return GetTotalBuffAbilityValue(kAbility, _AimSources) + _HitRate + GetTotalEquipAbility(kAbility) +
         kPerGrade * _Grade;
}

double Fighter::GetAvoid() const {
  constexpr AbilityType kAbility = AbilityType::AddAvoidRate;
  const float rate = GetTotalBuffAbilityRate(kAbility, _AimSources);
  const float equipped = GetTotalEquipAbility(kAbility) / 1000;
  // The branches differ in precision alone, which matters when the product lies close to a half
  // and could round either way.
  if (_AvoidInDouble) return RoundHalfEven((1.0 + rate + equipped) * _Avoid);
  return RoundHalfEven((1 + rate + equipped) * static_cast<float>(_Avoid));
}

bool Fighter::IsServedBy(int targetType, int targetValue) const {
  return ArtifactServes(_TableNum, targetType, targetValue);
}

}  // namespace tenfold
