#pragma once

#include <map>
#include <vector>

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

/// Draws a figure with toon light, rim and outline in one call. A model's mesh is built when it is first drawn.
class FigurePainter {
 public:
  FigurePainter();

  void Draw(const View& view, const Figure& figure);

 private:
  const gl::Geometry& GeometryOf(const Figure& figure);

  gl::Program program_;
  std::map<std::pair<const ModelData*, bool>, gl::Geometry> meshes_;
};

}  // namespace tenfold
