#pragma once

#include <string>
#include <vector>

#include "host/world/data/Rig.h"
#include "host/world/data/Shape.h"

namespace tenfold {

/// A figure or a thing as its file describes it, shared by all its instances.
struct ModelData {
  /// A looping effect that comes with the model, such as the glow of its weapon.
  struct Aura {
    std::string effect;
    int bone;
    glm::mat4 placement;
  };

  Rig rig;
  std::vector<Shape> shapes;
  std::vector<Aura> auras;
  float shadow = 0;  // the blob's radius, in world units

  /// A portrait shows a square of this side around this point of this bone.
  struct Portrait {
    int bone = 0;
    glm::vec3 at{0, 20, 0};
    float size = 50;
  } portrait;
};

}  // namespace tenfold
