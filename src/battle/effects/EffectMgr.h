#pragma once

#include <string>

#include "battle/effects/Pool.h"
#include "core/base/SingleTon.h"

namespace tenfold {

/// The looks of a floating text, which are also the numbers of their templates.
enum class DamageText { OnEnemy, CriticalOnEnemy, Heal, OnHero, CriticalOnHero, Avoid, Miss };

/// Shows the passing effects of a fight. A negative number, or one without a template, shows nothing.
class EffectMgr final : public SingleTon<EffectMgr> {
 public:
  /// Turned as the target is, so that it can reach out towards whom the target faces.
  void CreateSkillEffect(const Object& target, int number);
  /// Where the camera looks.
  void CreateUserSkillEffect(int number);
  void CreateHitEffect(const Object& target, int number);
  void CreateDamageEffect(const Object& target, DamageText kind, std::string text);
  void CreateDieEffect(const Object& target);

 private:
  void Play(Pool& pool, int number, glm::vec3 point, float yaw = 0);

  Pool _SkillEffects{"effect", "skill"};
  Pool _UserSkillEffects{"effect", "UserSkill"};
  Pool _HitEffects{"effect", "hit"};
  Pool _DamageEffects{"effect", "damage"};
  Pool _DieEffects{"effect", "die"};
  int _NextLane = 0;
};

}  // namespace tenfold
