#pragma once

#include <vector>

#include "host/world/data/Mesh.h"
#include "host/world/data/SceneryData.h"

namespace tenfold {

/// A whole place as one mesh, sorted into tiles so that only those in view need drawing.
struct SceneryMesh {
  struct Shadow {
    glm::vec2 centre;
    float radius;
    std::optional<glm::vec3> gleam;  // If set, it is light of this colour instead.
  };

  struct Tile {
    glm::vec3 least{1e9f}, most{-1e9f};
    std::size_t firstIndex = 0, indexCount = 0;
    std::vector<Shadow> shadows;
  };

  /// The same data always gives the same place.
  explicit SceneryMesh(const SceneryData& scenery);

  Mesh mesh;
  std::vector<Tile> tiles;  // row by row, as their indices are
};

}  // namespace tenfold
