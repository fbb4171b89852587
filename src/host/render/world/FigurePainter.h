#pragma once

#include <vector>

#include "host/render/world/Recent.h"
#include "host/render/world/View.h"
#include "host/runtime/Color.h"

namespace tenfold {

struct ModelData;

/// A posed model in the eye's space.
struct Figure {
  const ModelData* data;
  glm::mat4 placement;
  std::vector<glm::mat4> bones;  // Relative to the placement.
  Color tint = kWhite;
  Color flash{0};
  bool closeUp = false;
};

/// Draws a figure with toon light, rim and outline in one call. It keeps the meshes of the last few models.
class FigurePainter {
 public:
  FigurePainter();

  void Draw(const View& view, const Figure& figure);

 private:
  const gl::Geometry& GeometryOf(const Figure& figure);

  gl::Program program_;
  // Each holds more kinds of figure than are ever in view at once.
  Recent<const ModelData*, gl::Geometry> meshes_{24};
  Recent<const ModelData*, gl::Geometry> closeUps_{5};
};

}  // namespace tenfold
