/*
 * Puts a frame together in the window: clear, world, then widgets. Both renderers draw into the
 * same target, so their order decides what covers what. Capture reads the result back and does not
 * draw.
 */
#include "host/render/Renderer.h"

#include "host/render/CanvasRenderer.h"
#include "host/render/WorldRenderer.h"
#include "host/runtime/Guard.h"
#include "host/runtime/Runtime.h"

namespace tenfold {

// The canvas keeps a reference to the world renderer, so that must be declared first and destroyed
// last.
struct Renderer::Parts {
  WorldRenderer world;
  CanvasRenderer canvas{world};
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

int Renderer::Draw(glm::ivec2 surface, Painting painting) {
  constexpr double kPaintingSecondsPerFrame = 0.012;
  const Viewport viewport = Viewport::Within(surface);
  glViewport(viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y);
  glClearColor(0.02f, 0.03f, 0.07f, 1);
  // glClear ignores the viewport, so the letter-box bars get this colour too.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  Guard(parts_->world, "DrawScene", [this] { parts_->world.DrawScene(Service<Runtime>().SceneRoot()); });
  // An infinite allowance is never used up.
  parts_->canvas.Draw(Service<Canvas>(), viewport,
                      painting == Painting::AllAtOnce ? INFINITY : kPaintingSecondsPerFrame);
  return gl::TakeDrawCallCount();
}

Image Renderer::Capture(glm::ivec2 surface) {
  Image image = Image::Transparent(surface.x, surface.y);
  glReadPixels(0, 0, surface.x, surface.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  for (int y = 0; y < surface.y / 2; ++y) {
    std::swap_ranges(image.At(0, y), image.At(0, y) + 4 * surface.x, image.At(0, surface.y - 1 - y));
  }
  // Blending can leave less than full alpha behind, which would make the screenshot see-through.
  for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
  return image;
}

}  // namespace tenfold
