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
    std::array<AbilityType, kEffectSlots> _EffectType{};
    std::array<int, kEffectSlots> _EffectValue{};
    int _CastEffect = -1, _ShotEffect = -1, _TargetEffect = -1, _DurationEffect = -1;
    float _HitDelay = 0;  // a fraction of the skill's clip
    int _CastSound = -1, _ShotSound = -1, _HitSound = -1, _DurationSound = -1;
    float _EffectPlayTime = -1;
  };

  void LoadSkill(std::string_view csv);

  int GetSkillCount() const { return _SkillTable.Count(); }
  std::string GetSkillName(int skill) const;
  std::string GetSkillDescription(int skill) const;
  int GetSkillType(int skill) const { return Row(skill)._Type; }
  SkillTargetType GetSkillTarget(int skill) const { return Row(skill)._Target; }
  int GetSkillCoolDown(int skill) const { return Row(skill)._CoolDown; }
  float GetSkillDurationTime(int skill) const { return Row(skill)._DurationTime; }

  int GetSkillEffectTypeCount(int skill) const { return skill < 0 ? 0 : kEffectSlots; }
  AbilityType GetSkillEffectType(int skill, int slot) const {
    return skill < 0 || slot < 0 ? AbilityType::Unknown : Row(skill)._EffectType.at(slot);
  }
  int GetSkillEffectValue(int skill, int slot) const { return slot < 0 ? 0 : Row(skill)._EffectValue.at(slot); }

  int GetSkillCastEffect(int skill) const { return Row(skill)._CastEffect; }
  int GetSkillShotEffect(int skill) const { return Row(skill)._ShotEffect; }
  int GetSkillTargetEffect(int skill) const { return Row(skill)._TargetEffect; }
  float GetSkillHitDelay(int skill) const { return Row(skill)._HitDelay; }
  int GetSkillCastSound(int skill) const { return Row(skill)._CastSound; }
  int GetSkillShotSound(int skill) const { return Row(skill)._ShotSound; }
  int GetSkillHitSound(int skill) const { return Row(skill)._HitSound; }
  int GetSkillDurationSound(int skill) const { return Row(skill)._DurationSound; }
  float GetSkillEffectPlayTime(int skill) const { return Row(skill)._EffectPlayTime; }

 private:
  const Skill& Row(int skill) const { return _SkillTable.OrBlank(skill); }

  Table<Skill> _SkillTable;
};

}  // namespace tenfold
