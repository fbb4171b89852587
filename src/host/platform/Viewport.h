#pragma once

#include <glm/vec2.hpp>

namespace tenfold {

// The part of a surface that shows the canvas, in pixels: as large as fits, and centred.
struct Viewport {
  glm::ivec2 corner{0, 0};
  glm::ivec2 size{1, 1};

  static Viewport Within(glm::ivec2 surface);

  // From a pixel counted from the surface's top left to canvas units.
  glm::vec2 ToCanvas(glm::vec2 pixel) const;
};

}  // namespace tenfold
