/*
 * Gathers particles, shadows and gleams as quads in the eye's space and draws them together on
 * Flush, in the order they were added. The corners are computed on the CPU, so quads with
 * different placements fit in one batch. A sprite's number is its place in the library's list and
 * also picks its cell in the atlas, which the constructor paints from SVG files. Colours are
 * premultiplied, so a quad with alpha 0 adds light and one with alpha 1 covers, under the same
 * blending.
 */
#include "host/render/world/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/platform/Files.h"
#include "host/ui/pictures/Rasterizer.h"
#include "host/world/ModelLibrary.h"
#include "host/world/data/EffectData.h"

namespace tenfold {
namespace {

constexpr int kCellPixels = 192, kColumns = 8;
// At level 3 a cell is still 192 / 8 = 24 pixels wide. Much smaller levels would run neighbouring
// sprites into each other.
constexpr int kSmallestMipLevel = 3;
constexpr glm::vec3 kShadowColor{0.07f, 0.08f, 0.2f};
constexpr float kShadowOpacity = 0.33f;

// The colour is premultiplied, so fog scales all four channels and a distant sprite fades out
// instead of turning to the sky's colour.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
out vec2 spot;
out vec4 paint;

void main() {
  spot = texel;
  paint = color * (1.0 - Fog(position.z));
  gl_Position = projection * vec4(position, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
in vec2 spot;
in vec4 paint;
uniform sampler2D atlas;
out vec4 pixel;

void main() { pixel = texture(atlas, spot) * paint; })";

// Sprite 10 lies in column 2 of row 1, so its cell starts at pixel (384, 192).
glm::ivec2 CellOf(int sprite) { return glm::ivec2(sprite % kColumns, sprite / kColumns) * kCellPixels; }

int IndexOf(const ModelLibrary& library, std::string_view sprite) {
  return static_cast<int>(std::ranges::find(library.Sprites(), sprite) - library.Sprites().begin());
}

gl::Texture PaintAtlas(const ModelLibrary& library) {
  const int count = static_cast<int>(library.Sprites().size());
  // The last sprite's row sets the height: 10 sprites need two rows, 384 pixels.
  const Image blank = Image::Transparent(kColumns * kCellPixels, CellOf(count - 1).y + kCellPixels);
  gl::Texture atlas({blank.width, blank.height}, blank.pixels.data());
  const Rasterizer rasterizer;
  for (int sprite = 0; sprite < count; ++sprite) {
    const auto file = library.Folder() / "sprites" / (library.Sprites()[sprite] + ".svg");
    // A failure is thrown on with the file's path in front. It leaves the constructor, so no
    // painter exists with part of its sprites.
    try {
      const Image image = rasterizer.Svg(ReadFile(file).value(), glm::ivec2(kCellPixels));
      atlas.Update(CellOf(sprite), {image.width, image.height}, image.pixels.data());
    } catch (const std::exception& fault) {
      throw std::runtime_error(file.string() + ": " + fault.what());
    }
  }
  // These calls act on the bound texture, so the atlas must still be bound here. The mipmaps are
  // made from level 0 and so must wait until the last cell is in, and the maximum level must be
  // set before them to end the chain there.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glGenerateMipmap(GL_TEXTURE_2D);
  return atlas;
}

/// The particle's right and up in the eye's space, before its own angle.
std::pair<glm::vec3, glm::vec3> AxesOf(const Particle& particle, const glm::mat3& basis) {
  switch (particle.facing) {
    case Particle::Facing::kGround:
      return {glm::normalize(basis[0]), glm::normalize(basis[2])};
    case Particle::Facing::kUpright:
      // Right stays the eye's own, so the picture turns to the viewer only about its up axis.
      return {{1, 0, 0}, glm::normalize(basis[1])};
    case Particle::Facing::kMotion:
      // Dropping z leaves the direction as seen on the screen. A particle without motion there
      // falls back to the camera's axes, since a zero vector cannot be normalized.
      if (const glm::vec2 way = basis * particle.velocity; glm::length(way) > 0) {
        const glm::vec2 up = glm::normalize(way);
        return {{up.y, -up.x, 0}, {up, 0}};
      }
      break;
    case Particle::Facing::kCamera:
      break;
  }
  return {{1, 0, 0}, {0, 1, 0}};
}

}  // namespace

SpritePainter::SpritePainter(const ModelLibrary& library)
    : program_(LitShader(kVertexShader), kFragmentShader),
      geometry_(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {2, GL_FLOAT, offsetof(Vertex, texel)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}),
      atlas_(PaintAtlas(library)),
      shadowSprite_(IndexOf(library, "shadow")),
      glowSprite_(IndexOf(library, "glow")) {}

void SpritePainter::AddQuad(int sprite, glm::vec3 centre, glm::vec3 right, glm::vec3 up, Color premultiplied) {
  const auto first = static_cast<GLuint>(vertices_.size());
  for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
    // Texture rows run downwards while up points upwards, hence the flipped y. For sprite 10 the
    // upper left corner gets pixel (384, 192) and the lower right one (576, 384).
    const glm::vec2 pixel = glm::vec2(CellOf(sprite)) + (1.f + glm::vec2(corner.x, -corner.y)) * (kCellPixels / 2.f);
    vertices_.push_back(
        {centre + right * corner.x + up * corner.y, pixel / glm::vec2(atlas_.Size()), PackColor(premultiplied)});
  }
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void SpritePainter::AddParticle(const Particle& particle, const glm::mat4& placement, Color tint) {
  const auto [right, up] = AxesOf(particle, placement);
  const glm::vec2 half = particle.size * glm::length(placement[1]) / 2.f;
  const float sine = std::sin(glm::radians(particle.angle)), cosine = std::cos(glm::radians(particle.angle));
  const Color color = particle.color * tint;
  glm::vec3 centre = placement * glm::vec4(particle.position, 1);
  // An upright particle's position is its foot, so the centre rises by half the height.
  if (particle.facing == Particle::Facing::kUpright) centre += up * half.y;
  // A flat picture would be cut by the figure or the ground that it is meant to surround.
  if (particle.facing == Particle::Facing::kCamera) centre.z -= half.x * 0.7f;
  // The vectors are half extents, turned by the particle's angle: at 90 degrees right becomes up.
  // A light of 1 gives alpha 0, which purely adds; a light of 0 covers by color.a.
  AddQuad(particle.sprite, centre, (right * cosine + up * sine) * half.x, (up * cosine - right * sine) * half.y,
          Color(glm::vec3(color), 1 - particle.light) * color.a);
}

// The placement's x and z columns keep their length, so the blob lies on the object's ground and
// its radius grows with the object's scale.
void SpritePainter::AddShadow(glm::vec3 centre, float radius, float opacity, const glm::mat4& placement) {
  AddQuad(shadowSprite_, placement * glm::vec4(centre, 1), placement[0] * radius, placement[2] * radius,
          Color(kShadowColor, 1) * kShadowOpacity * opacity);
}

void SpritePainter::AddGleam(glm::vec3 centre, float radius, glm::vec3 color, const glm::mat4& placement) {
  AddQuad(glowSprite_, placement * glm::vec4(centre, 1), placement[0] * radius, placement[2] * radius, Color(color, 0));
}

void SpritePainter::Flush(const View& view) {
  if (vertices_.empty()) return;
  view.Use(program_);
  atlas_.Bind();
  geometry_.Upload(vertices_, indices_, GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  // Quads may show their back, for instance when turned by a placement. With depth writes off they
  // are still hidden by the scene but do not cut each other. The other painters count on the state
  // restored below.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  geometry_.Draw();
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  vertices_.clear();
  indices_.clear();
}

}  // namespace tenfold
