/*
 * Computes a hero's attack, defense and health from the sheet's value for its level plus the
 * player's bonuses. The three getters differ only in the base, the weight per grade and the
 * abilities they hand to Grown, which does the arithmetic.
 */
#include "heroes/detail/DisplayedStats.h"

#include "battle/fighters/HeroRules.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

// From the normal line-up's party effects and the rebirth skills.
float GetTotalBuffAbilityValue(AbilityType ability) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  float sum = 0;
  for (const auto& effect : player._PartyBuff) sum += static_cast<float>(effect.at(ability));
  return sum + player.GetPlayerSkillBuff(ability);
}

}  // namespace

// The level is read once here, while grade and bonuses are read on each call, so an object kept
// across a level-up still uses the old level.
DisplayedStats::DisplayedStats(int hero) : hero_(hero), level_(PlayerMgr::Instance()->GetHeroLv(hero)) {}

double DisplayedStats::GetNormalAttackDamage() const {
  return Grown(CSVMgr::Instance()->GetTotalATK(hero_, level_), kPowerPerGrade, AbilityType::AddAttackRate,
               AbilityType::AddAttackValue);
}

double DisplayedStats::GetDefense() const {
  return Grown(CSVMgr::Instance()->GetTotalDEF(hero_, level_), kPowerPerGrade, AbilityType::AddDefenseRate,
               AbilityType::AddDefenseValue);
}

double DisplayedStats::GetMaxHP() const {
  return Grown(CSVMgr::Instance()->GetTotalHP(hero_, level_), kHpPerGrade, AbilityType::AddHpRate,
               AbilityType::AddHpValue);
}

double DisplayedStats::Grown(double base, float perGrade, AbilityType rate, AbilityType value) const {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const float gradeRate = static_cast<float>(GradePerMille(player.GetHeroGrade(hero_))) * 0.001f;
  // Rates are in thousandths and add up instead of compounding: 50 from buffs, 100 from equipment
  // and a grade rate of 0.2 give 1.35, with the other terms at zero.
  const double factor = 1.0 + GetTotalBuffAbilityValue(rate) * 0.001f + EquippedAbility(hero_, rate) * 0.001 +
                        player.GetHeroCollectionBuff() * 0.001 + gradeRate + PlayerLevelRate();
  // Flat amounts join after the multiplication, so the rates do not scale them.
  return RoundHalfEven(player.GetHeroGradeBuff() * perGrade + base * factor + EquippedAbility(hero_, value) +
                       GetTotalBuffAbilityValue(value));
}

}  // namespace tenfold
