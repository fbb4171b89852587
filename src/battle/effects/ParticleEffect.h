#pragma once

#include "battle/effects/EffectMgr.h"

namespace tenfold {

class Animator;
class Particles;

/// Plays its template's particles once.
class ParticleEffect : public Pooled {
 public:
  void Set(glm::vec3 point, float yaw);
  void OnFrame() override;

 protected:
  /// Hands it back to its family's pool.
  virtual void Reset() = 0;
  /// A skill's effect: an animator on its template, if there is one, decides when it is over, and one with neither
  /// an animator nor particles never is.
  virtual bool IsSkillEffect() const = 0;

 private:
  List<Ref<Particles>> _ParticleSystem;
  Ref<Animator> _Animator;  // a skill effect's, if its template has one
  bool _Enable = false;     // over once its particles have stopped
};

/// One family of them, known by the way back to its pool.
template <void (EffectMgr::*Remove)(Pooled&, int), bool kIsSkillEffect>
class ParticleFamily final : public ParticleEffect {
  void Reset() override { (*EffectMgr::Instance().*Remove)(*this, _Num); }
  bool IsSkillEffect() const override { return kIsSkillEffect; }
};

using SkillEffect = ParticleFamily<&EffectMgr::RemoveSkillEffect, true>;
using UserSkillEffect = ParticleFamily<&EffectMgr::RemoveUserSkillEffect, true>;
using HitEffect = ParticleFamily<&EffectMgr::RemoveHitEffect, false>;
using DieEffect = ParticleFamily<&EffectMgr::RemoveDieEffect, false>;

}  // namespace tenfold
