#pragma once

#include "battle/effects/EffectMgr.h"

namespace tenfold {

class Particles;

/// Plays its template's particles once.
class ParticleEffect : public Pooled {
 public:
  void Set(glm::vec3 point, float yaw);
  void OnFrame() override;

 private:
  /// Hands it back to its family's pool.
  virtual void Reset() = 0;

  List<Ref<Particles>> _ParticleSystem;
};

/// One family of them, known by the way back to its pool.
template <void (EffectMgr::*Remove)(Pooled&)>
class ParticleFamily final : public ParticleEffect {
  void Reset() override { (*EffectMgr::Instance().*Remove)(*this); }
};

using SkillEffect = ParticleFamily<&EffectMgr::RemoveSkillEffect>;
using UserSkillEffect = ParticleFamily<&EffectMgr::RemoveUserSkillEffect>;
using HitEffect = ParticleFamily<&EffectMgr::RemoveHitEffect>;
using DieEffect = ParticleFamily<&EffectMgr::RemoveDieEffect>;

}  // namespace tenfold
