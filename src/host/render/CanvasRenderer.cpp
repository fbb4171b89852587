/*
 * Turns the widgets of a canvas into batches of textured quads. Draw goes through the arranged
 * widgets, which call back into Quad, Glyph and Inset; these read the transform, clip and opacity
 * from placed_. Quad and Glyph get their image from RegionOf or GlyphOf, which paint it into the
 * atlas when it is new, and pass it to Emit. Emit gathers quads until the texture or the clip
 * changes, and Flush then draws them in one call, so that later things still cover earlier ones.
 */
#include "host/render/CanvasRenderer.h"

#include <chrono>

#include "host/render/WorldRenderer.h"
#include "host/runtime/Guard.h"
#include "host/ui/Fonts.h"

namespace tenfold {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform vec2 halfCanvas;
out vec2 vUv;
flat out vec4 vColor;
flat out float vGrey;
void main() {
  vUv = uv;
  vColor = color;
  vGrey = grey;
  gl_Position = vec4(position / halfCanvas, 0.0, 1.0);
})";

// The grey weights add up to 0.75, so white turned grey comes out at three quarters of its
// brightness. Alpha is left as it is.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 vUv;
flat in vec4 vColor;
flat in float vGrey;
out vec4 pixel;
void main() {
  pixel = texture(atlas, vUv) * vColor;
  pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.22, 0.45, 0.08))), vGrey);
})";

constexpr float kAtlasBudgetPerPixel = 48;  // Bytes for each pixel of the window; past it, all is painted afresh.
constexpr float kLevelsPerDoubling = 2;
constexpr int kCoarsestLevel = -4;
constexpr int kFinestLevel = 3;

}  // namespace

// The attributes stand in the order of the locations in kVertexShader, so a new member of Vertex
// needs its place in both.
CanvasRenderer::CanvasRenderer(WorldRenderer& world)
    : world_(world),
      program_(kVertexShader, kFragmentShader),
      geometry_(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                                 {2, GL_FLOAT, offsetof(Vertex, uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                 {1, GL_FLOAT, offsetof(Vertex, grey)}}) {}

void CanvasRenderer::Draw(const Canvas& canvas, const Viewport& viewport, double paintingAllowance) {
  viewport_ = viewport;
  paintingAllowance_ = paintingAllowance;
  const float pixelsPerUnit = static_cast<float>(viewport.size.y) / kCanvasHeight;
  const float budget =
      kAtlasBudgetPerPixel * kCanvasWidth * kCanvasHeight * std::max(pixelsPerUnit * pixelsPerUnit, 1.0f);
  // Regions point into the atlas, so all three are emptied together, and here, where no batch is
  // waiting for its texture. The exchange stands first so that the new scale is stored whichever
  // condition holds.
  if (pixelsPerUnit != std::exchange(pixelsPerUnit_, pixelsPerUnit) || static_cast<float>(atlas_.Bytes()) > budget) {
    atlas_.Clear();
    pictures_.clear();
    glyphs_.clear();
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  // Forgets the last frame's clip, whose scissor may have been worked out for another viewport.
  clip_ = {};
  for (const PlacedWidget& placed : canvas.Arrange()) {
    if (placed.opacity <= 0 || placed.clip.IsEmpty()) continue;
    placed_ = &placed;
    Guard(*placed.widget, "Draw", [&] { placed.widget->Draw(*this); });
  }
  Flush();
  glDisable(GL_SCISSOR_TEST);
}

void CanvasRenderer::Quad(const PictureInfo& picture, float zoom, const std::array<Corner, 4>& corners, Ink ink) {
  if (ink.color.a <= 0) return;
  std::array<Corner, 4> onCanvas = corners;
  Rect covered{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (Corner& corner : onCanvas) {
    corner.position = placed_->transform * glm::vec3(corner.position, 1);
    covered = covered.Union({corner.position, corner.position});
  }
  // This comes before RegionOf, so that a picture outside the clip uses up none of the painting
  // allowance.
  if (covered.Intersection(placed_->clip).IsEmpty()) return;
  if (const Atlas::Region* region = RegionOf(picture, zoom)) Emit(*region, onCanvas, ink);
}

void CanvasRenderer::Glyph(char32_t letter, Weight weight, glm::vec2 size, float outline, glm::vec2 pen, Color color) {
  const glm::mat3& transform = placed_->transform;
  glm::vec2 origin = transform * glm::vec3(pen, 1);
  if (!placed_->clip.Grown(2 * size.y).Contains(origin)) return;

  // Whole pixel sizes let nearly equal sizes share a painted glyph. At 1.5 pixels per unit a
  // height of 20 becomes 30, and an outline of 0.2 still gets 1 pixel.
  const float pixelSize = std::max(std::round(size.y * pixelsPerUnit_), 1.0f);
  const int outlinePixels = outline > 0 ? static_cast<int>(std::max(std::round(outline * pixelsPerUnit_), 1.0f)) : 0;
  const PaintedGlyph& glyph = GlyphOf(letter, weight, static_cast<int>(pixelSize), outlinePixels);
  if (!glyph.region.texture) return;

  // Upright letters sit on whole pixel rows, or their baseline would blur.
  const float halfHeight = kCanvasHeight / 2;
  // At 1.5 pixels per unit, a baseline 100.5 units above the lower edge lies at pixel 150.75 and
  // moves to 151.
  origin.y = std::round((origin.y + halfHeight) * pixelsPerUnit_) / pixelsPerUnit_ - halfHeight;
  // Letters are painted for size.y alone; a different size.x stretches them sideways here.
  const glm::vec2 unitsPerPixel = glm::vec2(size.x / size.y, 1) / pixelsPerUnit_;
  const auto at = [&](glm::vec2 uv) {
    return Corner{origin + glm::mat2(transform) * (glm::mix(glyph.pixels.min, glyph.pixels.max, uv) * unitsPerPixel),
                  uv};
  };
  Emit(glyph.region, {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})}, {color});
}

void CanvasRenderer::Inset(const Object& root) {
  // The scissor set here also bounds what DrawSubtree draws. Clip flushes just when the clip
  // changes, so the Flush after it is needed to get the waiting quads drawn beneath the inset.
  Clip(placed_->clip);
  Flush();
  world_.DrawSubtree(root, Canvas::kScreen.min, Canvas::kScreen.max, placed_->opacity);
}

const Atlas::Region* CanvasRenderer::RegionOf(const PictureInfo& picture, float zoom) {
  // Half-octave steps, rounded up so that pictures are seldom magnified, with 0.1 of a step let
  // pass: zoom 1.03 stays at level 0, 1.4 gives level 1 (density 1.41), 1.5 gives level 2 (density
  // 2).
  const int level = std::clamp(static_cast<int>(std::ceil(std::log2(zoom) * kLevelsPerDoubling - 0.1f)), kCoarsestLevel,
                               kFinestLevel);
  const std::pair key(&picture, level);
  if (const auto found = pictures_.find(key); found != pictures_.end()) return &found->second;
  // Asked before painting, not during it, so the last picture of a frame may overrun the
  // allowance. Pictures already painted are found above and cost nothing.
  if (paintingAllowance_ <= 0) return nullptr;

  const auto start = std::chrono::steady_clock::now();
  const float density = pixelsPerUnit_ * std::exp2(static_cast<float>(level) / kLevelsPerDoubling);
  const Image image = Service<Canvas>().IsPortrait(picture)
                          ? world_.Portrait(picture.name, static_cast<int>(picture.size.x * density))
                          : Service<Pictures>().Paint(picture, density);
  paintingAllowance_ -= std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return &(pictures_[key] = atlas_.Add(image));
}

const CanvasRenderer::PaintedGlyph& CanvasRenderer::GlyphOf(char32_t letter, Weight weight, int pixelSize,
                                                            int outline) {
  // The entry is made before painting, so a letter without an image, such as a space, stays in the
  // map with a null texture and is not painted again. Letters do not draw on the allowance.
  const auto [entry, isNew] = glyphs_.try_emplace({letter, weight, pixelSize, outline});
  if (!isNew) return entry->second;

  const auto [image, offset] = Service<Fonts>().Paint(letter, weight, pixelSize, outline);
  if (image.width == 0) return entry->second;
  // The offset counts y downwards to the top row, the rectangle upwards: an offset of -20 and a
  // height of 24 span -4 to 20.
  return entry->second = {atlas_.Add(image),
                          {{offset.x, -offset.y - image.height}, {offset.x + image.width, -offset.y}}};
}

void CanvasRenderer::Emit(const Atlas::Region& region, const std::array<Corner, 4>& corners, Ink ink) {
  // Both possible flushes come before anything is added, since the waiting quads need the old
  // scissor and the old texture_.
  Clip(placed_->clip);
  if (region.texture != texture_) Flush();
  texture_ = region.texture;

  const Color straight = glm::clamp(ink.color, 0.0f, 1.0f);
  // Premultiplies and rounds: white at alpha 0.5 in a widget of opacity 0.5 gives 64 in all four
  // channels.
  const glm::u8vec4 color(Color(glm::vec3(straight), 1) * straight.a * placed_->opacity * 255.0f + 0.5f);
  for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<GLuint>(vertices_.size()) + corner);
  for (const Corner& corner : corners) {
    vertices_.push_back(
        {corner.position, glm::mix(region.bottomLeft, region.topRight, corner.uv), color, ink.grey ? 1.0f : 0.0f});
  }
}

void CanvasRenderer::Clip(const Rect& clip) {
  if (clip == clip_) return;
  Flush();
  clip_ = clip;
  const auto toPixels = [this](glm::vec2 point) {
    return viewport_.corner +
           glm::ivec2(glm::round((point - Canvas::kScreen.min) / Canvas::kScreen.Size() * glm::vec2(viewport_.size)));
  };
  // Both corners are rounded and then subtracted, so clips that share an edge meet on the same
  // pixel without gap or overlap.
  const glm::ivec2 corner = toPixels(clip.min);
  const glm::ivec2 size = toPixels(clip.max) - corner;
  glScissor(corner.x, corner.y, size.x, size.y);
}

void CanvasRenderer::Flush() {
  if (vertices_.empty()) return;
  // Painting pictures between batches may have bound another program or texture, so both are bound
  // anew. Set needs the program in use.
  program_.Use();
  program_.Set("halfCanvas", Canvas::kScreen.max);
  texture_->Bind();
  geometry_.Upload(vertices_, indices_, GL_STREAM_DRAW);
  geometry_.Draw();
  vertices_.clear();
  indices_.clear();
}

}  // namespace tenfold
