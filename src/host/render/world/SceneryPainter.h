#pragma once

#include <vector>

#include "host/render/world/Recent.h"
#include "host/render/world/View.h"
#include "host/world/data/SceneryMesh.h"

namespace tenfold {

/// Draws the tiles of a scenery that are in view. It keeps the meshes of the last few places.
class SceneryPainter {
 public:
  SceneryPainter();

  /// Returns the shadows of the props it drew.
  std::vector<SceneryMesh::Shadow> Draw(const View& view, const SceneryData& scenery, const glm::mat4& placement,
                                        glm::vec3 tint);

 private:
  struct Place {
    gl::Geometry geometry;
    std::vector<SceneryMesh::Tile> tiles;
  };

  const Place& PlaceOf(const SceneryData& scenery);

  gl::Program program_;
  Recent<const SceneryData*, Place> places_{3};
};

}  // namespace tenfold
