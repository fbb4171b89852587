#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "host/platform/Image.h"

namespace tenfold {

class Object;

/// Draws models, particles and scenery into the bound framebuffer's viewport, which needs a depth buffer. Each call
/// leaves depth testing and culling off, premultiplied blending on, and the scissor as it was.
class WorldRenderer {
 public:
  WorldRenderer();
  ~WorldRenderer();

  /// Fills the viewport with what the current camera sees below the root, but for anything below an object on the layer
  /// "UI". Without a camera it draws nothing and returns false.
  bool DrawScene(const Object& root);

  /// Draws the models and particles at and below an object of the screen over what is there; the viewport shows the
  /// canvas from `least` to `most`. Each is seen from the front and a little above, without perspective, where its
  /// object is on the canvas: at a scale of 400 a hero is some 200 units tall.
  void DrawSubtree(const Object& root, glm::vec2 least, glm::vec2 most, float opacity = 1);

  /// The head and shoulders of a model, square, on a transparent ground.
  Image Portrait(std::string_view model, int pixels);

 private:
  struct Painters;
  std::unique_ptr<Painters> painters_;
};

}  // namespace tenfold
