#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "host/world/data/Shape.h"

namespace tenfold {

/// Bare triangles that share their corners.
struct Surface {
  std::vector<glm::vec3> points;
  std::vector<glm::uvec3> triangles;
};

/// The triangles of a shape in its own space. Detail 1 suits a figure on the battlefield, 3 a close-up.
Surface Tessellate(const Shape& shape, float detail);

/// A curve through the points, with `steps` pieces between each two.
std::vector<glm::vec4> CurveThrough(const std::vector<glm::vec4>& points, int steps);

}  // namespace tenfold
