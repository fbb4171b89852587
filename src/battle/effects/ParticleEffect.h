#pragma once

#include "battle/effects/Pool.h"

namespace tenfold {

class Particles;

/// A skill, temple, hit or death effect: it plays its template's particles once.
class ParticleEffect final : public Pooled {
 public:
  void Set(glm::vec3 point);
  void OnFrame() override;

 private:
  List<Ref<Particles>> _ParticleSystem;
};

}  // namespace tenfold
