/*
 * Draws a scenery from one mesh that is cut into tiles, leaving out the tiles beyond the view.
 * Visible tiles whose indices adjoin go out in a single call, and the shadows of the visible tiles
 * are gathered on the way and returned. Light and fog are worked out at the vertices and
 * interpolated between them.
 */
#include "host/render/world/SceneryPainter.h"

#include <algorithm>
#include <array>

namespace tenfold {
namespace {

// Scenery covers the screen, so all its work is done at the corners and none for each pixel.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 placement;
uniform vec3 tint;
out vec3 paint;

void main() {
  vec4 seen = placement * vec4(position, 1.0);
  vec3 lit = Lit(color, normalize(mat3(placement) * normal), 0.75);
  paint = mix(lit, sky, Fog(seen.z)) * tint;
  gl_Position = projection * seen;
})";

constexpr std::string_view kFragmentShader = R"(
in vec3 paint;
out vec4 pixel;

void main() { pixel = vec4(paint, 1.0); })";

/// False if the tile's box lies wholly beyond one of the planes that bound the view.
bool IsInView(const SceneryMesh::Tile& tile, const glm::mat4& toClip) {
  // Widens the box on each side, because skipping a tile also drops its shadows.
  constexpr float kShadowReach = 0.3f;
  const glm::mat4 rows = glm::transpose(toClip);
  // A point is in view while x, y and z lie between -w and w, so each sum or difference of rows is
  // a plane with its positive side inward. The near plane is not tested.
  const std::array planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1],
                          rows[3] - rows[2]};
  return std::ranges::all_of(planes, [&](glm::vec4 plane) {
    const glm::bvec3 positive = glm::greaterThan(glm::vec3(plane), glm::vec3(0));
    // Tests just the corner farthest along the plane's normal: for (1, -2, 0, 3) that is most.x,
    // least.y, least.z. If even this corner is behind, the whole box is.
    return glm::dot(plane, glm::vec4(glm::mix(tile.least - kShadowReach, tile.most + kShadowReach, positive), 1)) > 0;
  });
}

}  // namespace

SceneryPainter::SceneryPainter() : program_(LitShader(kVertexShader), kFragmentShader) {}

const SceneryPainter::Place& SceneryPainter::PlaceOf(const SceneryData& scenery) {
  return places_.Get(&scenery, [&scenery] {
    SceneryMesh built(scenery);
    return Place{UploadMesh(built.mesh), std::move(built.tiles)};
  });
}

std::vector<SceneryMesh::Shadow> SceneryPainter::Draw(const View& view, const SceneryData& scenery,
                                                      const glm::mat4& placement, glm::vec3 tint) {
  const Place& place = PlaceOf(scenery);
  view.Use(program_);
  program_.Set("placement", placement);
  program_.Set("tint", tint);

  const glm::mat4 toClip = view.projection * placement;
  std::vector<SceneryMesh::Shadow> shadows;
  std::size_t first = 0, end = 0;  // The run of neighbouring tiles not yet drawn.
  for (const SceneryMesh::Tile& tile : place.tiles) {
    if (!IsInView(tile, toClip)) continue;
    // With tiles at indices 0 to 299, 300 to 599 and 900 to 1199 in view, this draws 600 indices
    // from 0, and the call after the loop draws 300 from 900.
    if (tile.firstIndex != end) {
      place.geometry.Draw(first, end - first);
      first = tile.firstIndex;
    }
    end = tile.firstIndex + tile.indexCount;
    shadows.insert(shadows.end(), tile.shadows.begin(), tile.shadows.end());
  }
  place.geometry.Draw(first, end - first);
  return shadows;
}

}  // namespace tenfold
