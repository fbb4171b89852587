/*
 * Fits the canvas into a surface by the smaller of the two scales, and maps pixels back to canvas
 * units.
 */
#include "host/platform/Viewport.h"

#include <algorithm>
#include <glm/common.hpp>

#include "host/platform/Input.h"

namespace tenfold {
namespace {

constexpr glm::vec2 kCanvas{kCanvasWidth, kCanvasHeight};

}  // namespace

Viewport Viewport::Within(glm::ivec2 surface) {
  const glm::vec2 scales = glm::vec2(surface) / kCanvas;
  // At least one pixel each way, so ToCanvas has no zero to divide by.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(kCanvas * std::min(scales.x, scales.y))), 1);
  return {(surface - size) / 2, size};
}

glm::vec2 Viewport::ToCanvas(glm::vec2 pixel) const {
  // The viewport's centre becomes (0, 0), and y points up.
  return ((pixel - glm::vec2(corner)) / glm::vec2(size) - 0.5f) * kCanvas * glm::vec2(1, -1);
}

}  // namespace tenfold
