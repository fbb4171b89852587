#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "host/platform/Image.h"

namespace tenfold {

/// Draws a frame of the running host: the world, then the widgets, letter-boxed. It needs a current OpenGL context,
/// and must not outlive the host whose pictures it has painted.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Pictures are painted when first seen. A screenshot needs them all; play is better off without the hitch.
  enum class Painting { SpreadOverFrames, AllAtOnce };

  /// Into the window, which has that many pixels. Returns the number of draw calls.
  int Draw(glm::ivec2 surface, Painting painting = Painting::SpreadOverFrames);
  /// What the last Draw left in the window.
  static Image Capture(glm::ivec2 surface);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tenfold
