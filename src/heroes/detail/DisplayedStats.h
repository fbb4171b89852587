#pragma once

#include "core/types/Abilities.h"

namespace tenfold {

/// What an owned hero brings to a normal battle, leaving out skills and the newcomer boost.
class DisplayedStats {
 public:
  explicit DisplayedStats(int hero);

  double GetNormalAttackDamage() const;
  double GetDefense() const;
  double GetMaxHP() const;

 private:
  double Grown(double base, float perGrade, AbilityType rate, AbilityType value) const;

  int hero_;
  int level_;
};

}  // namespace tenfold
