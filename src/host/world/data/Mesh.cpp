/*
 * Turns a list of shapes into one mesh. Each shape is tessellated, coloured, bent onto its canvas
 * if it has one, moved to its bone and given normals, and only then appended as vertices and
 * indices. BuildMesh keeps the placed surfaces until the end, because the outline shells are made
 * from the same points in a second pass.
 */
#include "host/world/data/Mesh.h"

#include <algorithm>
#include <cmath>

#include "host/world/data/Surface.h"

namespace tenfold {
namespace {

/// A shape's surface where it belongs on its bone, with a colour and a smooth normal at each point.
struct PlacedSurface : Surface {
  std::vector<glm::vec3> normals, colors;
};

// A vector without length would normalize to NaN. It becomes straight up instead, which also
// covers points whose triangles have no area.
glm::vec3 Direction(glm::vec3 vector) {
  return glm::dot(vector, vector) > 0 ? glm::normalize(vector) : glm::vec3(0, 1, 0);
}

glm::vec3 AreaNormal(const Surface& surface, glm::uvec3 triangle) {
  const glm::vec3 corner = surface.points[triangle.x];
  return glm::cross(surface.points[triangle.y] - corner, surface.points[triangle.z] - corner);
}

// Projects the flat paint along z onto the front half of an ellipsoid. With radii of 10 and a lift
// of 0.14, the point (6, 0, 0) lies at (0.6, 0, 0.8) on the unit ball and ends at (6.084, 0,
// 8.112). Points beyond the rim are pulled back to it, as the max keeps the root from going
// negative.
glm::vec3 LayOn(const Shape::Canvas& canvas, glm::vec3 point) {
  const glm::vec3 flat = canvas.placement * glm::vec4(point, 1);
  const glm::vec2 across = glm::vec2(flat) / glm::vec2(canvas.radii);
  const glm::vec3 onBall = glm::normalize(glm::vec3(across, std::sqrt(std::max(0.f, 1 - glm::dot(across, across)))));
  return onBall * (canvas.radii + canvas.lift + flat.z);
}

std::vector<glm::vec3> ColorsByHeight(const Shape& shape, const std::vector<glm::vec3>& points) {
  const auto [lowest, highest] = std::ranges::minmax(points, {}, [](glm::vec3 point) { return point.y; });
  // The lower bound keeps a flat shape from dividing by zero; all its points then get the lower
  // colour.
  const float height = std::max(highest.y - lowest.y, 1e-4f);
  std::vector<glm::vec3> colors;
  for (const glm::vec3 point : points) {
    colors.push_back(glm::mix(shape.color, shape.topColor, (point.y - lowest.y) / height));
  }
  return colors;
}

PlacedSurface Place(const Shape& shape, float detail) {
  PlacedSurface surface{Tessellate(shape, detail)};
  // Must come before the points are moved, as the gradient follows the height in the shape's own
  // space.
  surface.colors = ColorsByHeight(shape, surface.points);
  for (glm::vec3& point : surface.points) {
    point = shape.placement * glm::vec4(shape.canvas ? LayOn(*shape.canvas, point) : point, 1);
  }
  // A mirroring turns triangles inside out, and swapping two corners turns them back. Mirrorings
  // of the bone's and the canvas's placement cancel each other, hence the determinant of the
  // product.
  const bool mirrored =
      glm::determinant(shape.canvas ? shape.placement * shape.canvas->placement : shape.placement) < 0;
  surface.normals.resize(surface.points.size());
  for (glm::uvec3& triangle : surface.triangles) {
    if (mirrored) std::swap(triangle.y, triangle.z);
    const glm::vec3 normal = Direction(AreaNormal(surface, triangle));
    for (int corner = 0; corner < 3; ++corner) {
      // Weighted by the corner's angle, so that the way a quad was split does not show in the light.
      const glm::vec3 point = surface.points[triangle[corner]];
      const float cosine = glm::dot(Direction(surface.points[triangle[(corner + 1) % 3]] - point),
                                    Direction(surface.points[triangle[(corner + 2) % 3]] - point));
      // In a square, a corner in both triangles collects 45 + 45 degrees and one in a single
      // triangle 90, so they weigh the same. Rounding can take the cosine just past 1, where acos
      // gives NaN.
      surface.normals[triangle[corner]] += normal * std::acos(std::clamp(cosine, -1.f, 1.f));
    }
  }
  for (glm::vec3& normal : surface.normals) normal = Direction(normal);
  return surface;
}

Mesh::Vertex VertexOf(const Shape& shape, const PlacedSurface& surface, unsigned point) {
  return {surface.points[point], surface.normals[point], PackColor({surface.colors[point], shape.glow}),
          static_cast<float>(shape.bone)};
}

// A vertex has a single normal, so flat triangles cannot share any: 10 triangles make 30 vertices.
void AddFacets(Mesh& mesh, const Shape& shape, const PlacedSurface& surface) {
  for (const glm::uvec3 triangle : surface.triangles) {
    for (int corner = 0; corner < 3; ++corner) {
      mesh.indices.push_back(static_cast<unsigned>(mesh.vertices.size()));
      mesh.vertices.push_back(VertexOf(shape, surface, triangle[corner]));
      mesh.vertices.back().normal = Direction(AreaNormal(surface, triangle));
    }
  }
}

void AddSmooth(Mesh& mesh, const Shape& shape, const PlacedSurface& surface, bool asOutline) {
  // Indices count from the shape's first vertex: after 100 vertices, the triangle (0, 1, 2)
  // becomes (100, 101, 102).
  const auto first = static_cast<unsigned>(mesh.vertices.size());
  for (unsigned point = 0; point < surface.points.size(); ++point) {
    mesh.vertices.push_back(VertexOf(shape, surface, point));
    mesh.vertices.back().outline = asOutline ? 1 : 0;
  }
  for (glm::uvec3 triangle : surface.triangles) {
    if (asOutline) std::swap(triangle.y, triangle.z);
    mesh.indices.insert(mesh.indices.end(), {first + triangle.x, first + triangle.y, first + triangle.z});
  }
}

}  // namespace

// Adding a half rounds to the nearest step, so 0.5 becomes 128, while 1 gives 255.5 and is still
// cut to 255.
glm::u8vec4 PackColor(glm::vec4 color) { return glm::u8vec4(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f); }

Mesh BuildMesh(std::span<const Shape> shapes, float detail, Outlines outlines) {
  Mesh mesh;
  std::vector<PlacedSurface> surfaces;
  for (const Shape& shape : shapes) {
    surfaces.push_back(Place(shape, detail));
    if (shape.facets) {
      AddFacets(mesh, shape, surfaces.back());
    } else {
      AddSmooth(mesh, shape, surfaces.back(), false);
    }
  }
  // The shells come last: most of their pixels are then already hidden.
  for (std::size_t i = 0; outlines == Outlines::kWith && i < shapes.size(); ++i) {
    // Faceted shapes get a smooth shell too: with one normal at each shared point, it does not
    // split along the edges when swollen.
    if (shapes[i].outline) AddSmooth(mesh, shapes[i], surfaces[i], true);
  }
  return mesh;
}

}  // namespace tenfold
