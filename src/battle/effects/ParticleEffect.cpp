/*
 * Plays a pooled effect at a point and calls Reset when it is over: after the animator's state for
 * a skill effect that has one, otherwise once its particles have stopped.
 */
#include "battle/effects/ParticleEffect.h"

#include <algorithm>

#include "host/ui/Animator.h"
#include "host/world/Particles.h"

namespace tenfold {

void ParticleEffect::Set(glm::vec3 point, float yaw) {
  if (_ParticleSystem.empty()) _ParticleSystem = Owner().AllBelow<Particles>();
  Owner().SetWorldPosition(point);
  Owner().SetAngles({Owner().angles.x, yaw, Owner().angles.z});
  Owner().SetShown(true);
  for (const auto& particles : _ParticleSystem) particles->Play();
  _Enable = true;
  if (!IsSkillEffect()) return;

  // An empty list would pass the all_of in OnFrame and end the effect at once.
  _Enable = !_ParticleSystem.empty();
  if (!_Animator) _Animator = Owner().FindBelow<Animator>();
  // Being shown has started the animator on its first state.
  if (_Animator) {
    // The timer alone ends it now.
    _Enable = false;
    CallAfter("Reset", _Animator->StateLength(), {this, &ParticleEffect::Reset});
  }
}

void ParticleEffect::OnFrame() {
  if (!_Enable) return;
  if (std::ranges::all_of(_ParticleSystem, [](const auto& particles) { return particles->IsStopped(); })) {
    _Enable = false;
    Reset();
  }
}

}  // namespace tenfold
