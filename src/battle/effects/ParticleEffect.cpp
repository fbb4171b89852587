#include "battle/effects/ParticleEffect.h"

#include <algorithm>

#include "host/world/Particles.h"

namespace tenfold {

void ParticleEffect::Set(glm::vec3 point, float yaw) {
  if (_ParticleSystem.empty()) _ParticleSystem = Owner().AllBelow<Particles>();
  Owner().SetWorldPosition(point);
  Owner().angles.y = yaw;
  Owner().SetShown(true);
  for (const auto& particles : _ParticleSystem) particles->Play();
}

void ParticleEffect::OnFrame() {
  if (std::ranges::all_of(_ParticleSystem, [](const auto& particles) { return particles->IsStopped(); })) Reset();
}

}  // namespace tenfold
