#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace tenfold {

/// One coloured primitive of a model or a prop.
struct Shape {
  enum class Kind { kBall, kBox, kLathe, kTube, kPlate, kDisc, kStroke, kPatch };

  /// An ellipsoid on whose front a shape is laid, as paint is: this is how figures get their faces.
  struct Canvas {
    glm::vec3 radii;
    glm::mat4 placement;  // of the shape on the canvas
    float lift;           // above the surface; later coats lie higher
  };

  Kind kind = Kind::kBall;
  glm::vec3 size{1};
  /// Lathe: radius, y. Tube: x, y, z, radius. Plate, stroke and patch: x, y.
  std::vector<glm::vec4> points;
  float square = 0;     // ball: 0 is round, 1 nearly a box
  float flat = 1;       // tube: its depth as a share of its width
  float thickness = 1;  // plate and stroke
  int sides = 0;        // 0 chooses by size
  bool rounded = false;
  bool facets = false;
  bool outline = true;

  glm::vec3 color{1}, topColor{1};
  float glow = 0;  // 1 ignores the light

  int bone = 0;
  glm::mat4 placement{1};  // relative to the bone
  std::optional<Canvas> canvas;
};

}  // namespace tenfold
