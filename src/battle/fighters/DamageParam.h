#pragma once

#include <cstdint>

#include "core/types/Abilities.h"

namespace tenfold {

enum class DamageType : std::uint8_t { Unknown, Attack, Heal, Buff };

/// Where a hit comes from.
enum class DamageTag { Normal, Auto, Active, Temple };

/// One hit, heal or buff on its way. The striker fills it in, and each target resolves a copy against its own stats.
struct DamageParam {
  /// `skill` is -1 for a normal attack, and `heroRow` is -1 for a god.
  DamageParam(int heroRow, int skill, DamageTag tag);

  /// A heal is never critical.
  void SetDamage(double baseDamage, bool isCritical, float critical);
  DamageType GetDamageType() const;
  /// The damage, the HP healed, or for a provocation its chance from 0 to 1.
  double CalcDamage(double targetDefence) const;
  bool CalcIsHit(double targetAvoid) const;
  float GetBuffDurationTime() const;

  int _HeroNum;
  int _SkillID;
  double _BaseDamage = 0;
  double _Peneration = 0;  // Per mille. Above 1000, the target's defence adds to the damage.
  double _HitRate = 0;
  bool _IsCritical = false;
  float _Critical = 1;
  AbilityType _EffectType;
  int _HitEffect;
  int _HitSound;
  DamageTag _DamageType;
};

}  // namespace tenfold
