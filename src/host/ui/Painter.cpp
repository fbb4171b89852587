/*
 * Breaks pictures into textured quads for the virtual Quad(): Picture() into at most nine cells,
 * Sector() into a fan of pieces of up to a quarter turn. Each corner's uv is derived together with
 * its position, so cutting a shape short crops the image and does not squeeze it.
 */
#include "host/ui/Painter.h"

#include <glm/gtc/constants.hpp>

#include "host/ui/Pictures.h"

namespace tenfold {
namespace {

float ZoomOf(const PictureInfo& picture, const Rect& area) {
  const glm::vec2 zoom = area.Size() / picture.size;
  return std::max(zoom.x, zoom.y);
}

}  // namespace

Rect Rect::Transformed(const glm::mat3& transform) const {
  const glm::vec2 half = Size() / 2.0f;
  // A square of side 2 turned by 45 degrees reaches about 1.41 from its centre each way, so its
  // box has side 2.83.
  const glm::vec2 reach = glm::abs(glm::vec2(transform[0]) * half.x) + glm::abs(glm::vec2(transform[1]) * half.y);
  return Around(transform * glm::vec3(Centre(), 1), 2.0f * reach);
}

void Painter::Picture(const PictureInfo& picture, const Rect& area, Ink ink, const Rect* keep) {
  if (area.IsEmpty()) return;
  // Opposite borders may not overlap: a slice of 20 in an area 30 wide shrinks to 15, and the
  // empty middle column is skipped. With no slice only the middle cell has any size.
  const float border = std::min({picture.slice, area.Size().x / 2, area.Size().y / 2});
  const float zoom = picture.slice > 0 ? 1 : ZoomOf(picture, area);
  const glm::vec2 uvBorder = picture.slice / picture.size;
  const glm::vec2 edges[] = {area.min, area.min + border, area.max - border, area.max};
  const glm::vec2 uvEdges[] = {{0, 0}, uvBorder, 1.0f - uvBorder, {1, 1}};

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
      const Rect uv{{uvEdges[column].x, uvEdges[row].y}, {uvEdges[column + 1].x, uvEdges[row + 1].y}};
      const Rect part = keep ? cell.Intersection(*keep) : cell;
      if (part.IsEmpty()) continue;
      const auto at = [&](float x, float y) {
        return Corner{{x, y}, glm::mix(uv.min, uv.max, (glm::vec2(x, y) - cell.min) / cell.Size())};
      };
      Quad(picture, zoom,
           {at(part.min.x, part.min.y), at(part.max.x, part.min.y), at(part.max.x, part.max.y),
            at(part.min.x, part.max.y)},
           ink);
    }
  }
}

void Painter::Sector(const PictureInfo& picture, const Rect& area, float fraction, Ink ink) {
  const auto at = [&](glm::vec2 uv) { return Corner{glm::mix(area.min, area.max, uv), uv}; };
  const auto onEdge = [&](float turn) {
    const glm::vec2 way(-std::sin(turn * glm::two_pi<float>()), std::cos(turn * glm::two_pi<float>()));
    // Dividing by the larger component pushes the point out to the picture's edge: an eighth of a
    // turn lands on the corner, uv (0, 1).
    return at(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  for (float quarter = 0; quarter < fraction; quarter += 0.25f) {
    Quad(picture, ZoomOf(picture, area),
         {at({0.5f, 0.5f}), onEdge(quarter), onEdge(std::min(quarter + 0.125f, fraction)),
          onEdge(std::min(quarter + 0.25f, fraction))},
         ink);
  }
}

}  // namespace tenfold
