#pragma once

#include <glm/gtc/type_precision.hpp>
#include <map>
#include <tuple>
#include <vector>

#include "host/platform/Viewport.h"
#include "host/render/Atlas.h"
#include "host/ui/Canvas.h"

namespace tenfold {

class WorldRenderer;

/// Draws the widgets in batches. Pictures and letters are painted at the window's resolution when first seen.
class CanvasRenderer final : private Painter {
 public:
  explicit CanvasRenderer(WorldRenderer& world);

  /// Once that many seconds have gone into painting, further new pictures are left out until a later frame.
  void Draw(const Canvas& canvas, const Viewport& viewport, double paintingAllowance);

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 color;  // Premultiplied.
    float grey;
  };
  struct PaintedGlyph {
    Atlas::Region region;
    Rect pixels;  // From the pen, y up.
  };

  void Quad(const PictureInfo& picture, float zoom, const std::array<Corner, 4>& corners, Ink ink) override;
  void Glyph(char32_t letter, Weight weight, glm::vec2 size, float outline, glm::vec2 pen, Color color) override;
  void Inset(const Object& root) override;

  /// Null while the picture has to wait for its turn.
  const Atlas::Region* RegionOf(const PictureInfo& picture, float zoom);
  const PaintedGlyph& GlyphOf(char32_t letter, Weight weight, int pixelSize, int outline);
  void Emit(const Atlas::Region& region, const std::array<Corner, 4>& corners, Ink ink);
  void Clip(const Rect& clip);
  void Flush();

  WorldRenderer& world_;
  gl::Program program_;
  gl::Geometry geometry_;
  Atlas atlas_;
  std::map<std::pair<const PictureInfo*, int>, Atlas::Region> pictures_;  // By picture and level of detail.
  std::map<std::tuple<char32_t, Weight, int, int>, PaintedGlyph> glyphs_;

  Viewport viewport_;
  float pixelsPerUnit_ = 0;
  double paintingAllowance_ = 0;
  const PlacedWidget* placed_ = nullptr;
  Rect clip_;
  const gl::Texture* texture_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<GLuint> indices_;
};

}  // namespace tenfold
