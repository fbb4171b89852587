#pragma once

#include <string>

#include "battle/effects/Pool.h"
#include "core/base/SingleTon.h"

namespace tenfold {

/// The looks of a floating text, which are also the numbers of their templates.
enum class DamageText { OnEnemy, CriticalOnEnemy, Heal, OnHero, CriticalOnHero, Avoid, Miss };

/// Where a floating text starts. Overhead for a hero would be in the face of a boss.
enum class TextPlace { Overhead, Beside };

/// Shows the passing effects of a fight. A negative number, or one without a template, shows nothing.
class EffectMgr final : public SingleTon<EffectMgr> {
 public:
  /// Turned as the target is, so that it can reach out towards whom the target faces.
  void CreateSkillEffect(const Object& target, int number);
  /// Where the camera looks.
  void CreateUserSkillEffect(int number);
  void CreateHitEffect(const Object& target, int number);
  void CreateDamageEffect(const Object& target, DamageText kind, std::string text, TextPlace place);
  void CreateDieEffect(const Object& target);

  /// Each takes back an effect that has finished.
  void RemoveSkillEffect(Pooled& effect) { skillEffects_.Return(effect); }
  void RemoveUserSkillEffect(Pooled& effect) { userSkillEffects_.Return(effect); }
  void RemoveHitEffect(Pooled& effect) { hitEffects_.Return(effect); }
  void RemoveDamageEffect(Pooled& effect) { damageEffects_.Return(effect); }
  void RemoveDieEffect(Pooled& effect) { dieEffects_.Return(effect); }

 private:
  template <class Effect>
  void Play(Pool& pool, int number, glm::vec3 point, float yaw = 0);
  /// How far on the screen the next text lies from that point of the world.
  glm::vec2 NextLane(glm::vec3 point, TextPlace place);

  Pool skillEffects_{"effect", "skill"};
  Pool userSkillEffects_{"effect", "UserSkill"};
  Pool hitEffects_{"effect", "hit"};
  Pool damageEffects_{"effect", "damage"};
  Pool dieEffects_{"effect", "die"};
  Array<int, 2> lastLane_{};  // by TextPlace
};

}  // namespace tenfold
