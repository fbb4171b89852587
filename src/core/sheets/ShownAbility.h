#pragma once

#include "core/types/Abilities.h"

namespace tenfold {

constexpr bool IsRateAbility(AbilityType ability) {
  return (ability >= AbilityType::DamageRate && ability <= AbilityType::AddPenerationRate) ||
         (ability >= AbilityType::AddResStoneRate && ability <= AbilityType::ReduceColosseumWaitTimeRate) ||
         ability == AbilityType::RebirthStage;
}

/// Rates are kept per mille and shown in per cent; other abilities are shown as they are.
constexpr float ShownAbilityValue(AbilityType ability, float value) {
  return IsRateAbility(ability) ? value / 10 : value;
}

}  // namespace tenfold
