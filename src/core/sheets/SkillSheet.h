/*
 * Keeps one record per skill and answers questions about it by position. LoadSkill has to run
 * before a real id is asked for. The getters of plain fields go through Row, where a negative id
 * yields a blank record and an id past the end throws, so callers may pass on "no skill"
 * unchecked.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/types/Abilities.h"

namespace tenfold {

/// "Skill": the skills of characters and those that party effects grant. A row's position is the skill id.
class SkillSheet {
 public:
  static constexpr int kEffectSlots = 5;

  /// The defaults are what the getters answer for "no skill" (a negative id).
  struct Skill {
    int _IDX = -1, _Name = -1, _Description = -1;
    int _Type = -1;     // 1 is a passive skill
    int _CoolDown = 0;  // seconds
    SkillTargetType _Target = SkillTargetType::None;
    float _DurationTime = 0;
    // The braces fill these with 0, which is DamageRate and not Unknown.
    std::array<AbilityType, kEffectSlots> _EffectType{};
    std::array<int, kEffectSlots> _EffectValue{};
    int _CastEffect = -1, _ShotEffect = -1, _TargetEffect = -1, _DurationEffect = -1;
    float _HitDelay = 0;  // a fraction of the skill's clip
    int _CastSound = -1, _ShotSound = -1, _HitSound = -1, _DurationSound = -1;
    float _EffectPlayTime = -1;
  };

  void LoadSkill(std::string_view _CSV);

  int GetSkillCount() const { return _SkillTable.Count(); }
  std::string GetSkillName(int _Num) const;
  std::string GetSkillDescription(int _Num) const;
  int GetSkillType(int _Num) const { return Row(_Num)._Type; }
  SkillTargetType GetSkillTarget(int _Num) const { return Row(_Num)._Target; }
  int GetSkillCoolDown(int _Num) const { return Row(_Num)._CoolDown; }
  float GetSkillDurationTime(int _Num) const { return Row(_Num)._DurationTime; }

  // Counts slots, not effects in use: 5 for a real skill, and 0 without one, so that a loop over
  // the effects does nothing.
  int GetSkillEffectTypeCount(int _Num) const { return _Num < 0 ? 0 : kEffectSlots; }
  // A negative id is caught here because the blank record would answer DamageRate. A slot of 5 or
  // more throws.
  AbilityType GetSkillEffectType(int _Num, int _Type) const {
    return _Num < 0 || _Type < 0 ? AbilityType::Unknown : Row(_Num)._EffectType.at(_Type);
  }
  // Only the slot needs a check, since the values of the blank record are 0 already.
  int GetSkillEffectValue(int _Num, int _Value) const { return _Value < 0 ? 0 : Row(_Num)._EffectValue.at(_Value); }

  int GetSkillCastEffect(int _Num) const { return Row(_Num)._CastEffect; }
  int GetSkillShotEffect(int _Num) const { return Row(_Num)._ShotEffect; }
  int GetSkillTargetEffect(int _Num) const { return Row(_Num)._TargetEffect; }
  float GetSkillHitDelay(int _Num) const { return Row(_Num)._HitDelay; }
  int GetSkillCastSound(int _Num) const { return Row(_Num)._CastSound; }
  int GetSkillShotSound(int _Num) const { return Row(_Num)._ShotSound; }
  int GetSkillHitSound(int _Num) const { return Row(_Num)._HitSound; }
  int GetSkillDurationSound(int _Num) const { return Row(_Num)._DurationSound; }
  float GetSkillEffectPlayTime(int _Num) const { return Row(_Num)._EffectPlayTime; }

 private:
  const Skill& Row(int _Num) const { return _SkillTable.OrBlank(_Num); }

  Table<Skill> _SkillTable;
};

}  // namespace tenfold
