/*
 * Turns shapes into triangles that share their corners. Most solid kinds are described as a row of
 * rings, which Loft skins; flat paint is filled from its edge to its middle, and strokes are built
 * as ribbons. Detail sets the number of sides, curve steps and inner rings. The rings have to run
 * counter-clockwise as seen from the end of the row, since that is what makes the triangles face
 * outwards.
 */
#include "host/world/data/Surface.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/spline.hpp>

namespace tenfold {
namespace {

using Ring = std::vector<glm::vec3>;

constexpr float kPi = glm::pi<float>();

// A given number of sides holds for faceted shapes, and for others up to detail 1. Otherwise it
// grows with the root of the radius: radius 1 gives 5 sides at detail 1 and 16 at detail 3.
int SidesFor(const Shape& shape, float radius, float detail) {
  if (shape.sides > 0 && (shape.facets || detail <= 1)) return shape.sides;
  return std::clamp(static_cast<int>((2.5f + 3.1f * std::sqrt(radius)) * detail), 4, 40);
}

/// A circle on two axes, or its centre alone where it has no size.
Ring Circle(glm::vec3 centre, glm::vec3 u, glm::vec3 v, int sides) {
  // Loft needs a true single point to make a tip; a ring of coinciding points would give triangles
  // without area.
  if (glm::length(u) < 1e-4f) return {centre};
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    ring.push_back(centre + u * std::cos(angle) + v * std::sin(angle));
  }
  return ring;
}

// The axes go from z to x, so that the ring runs counter-clockwise seen from above and rows must
// be listed from the bottom up.
Ring Level(float radius, float y, int sides) { return Circle({0, y, 0}, {0, 0, radius}, {radius, 0, 0}, sides); }

/// Skins a row of rings. A ring of one point is a tip.
Surface Loft(const std::vector<Ring>& rings) {
  Surface surface;
  unsigned previous = 0, previousSize = 0;
  for (const Ring& ring : rings) {
    const auto first = static_cast<unsigned>(surface.points.size()), size = static_cast<unsigned>(ring.size());
    surface.points.insert(surface.points.end(), ring.begin(), ring.end());
    // Neighbouring rings must have the same size unless one is a tip. The remainder repeats a
    // tip's single point, and the first ring is skipped as it has nothing to join.
    for (unsigned i = 0; previousSize > 0 && i < std::max(size, previousSize); ++i) {
      const unsigned a = previous + i % previousSize, b = previous + (i + 1) % previousSize;
      const unsigned c = first + (i + 1) % size, d = first + i % size;
      // Next to a tip one of the two triangles collapses to a line and is left out: a equals b
      // after a tip, c equals d before one.
      if (a != b) surface.triangles.emplace_back(a, b, c);
      if (c != d) surface.triangles.emplace_back(a, c, d);
    }
    previous = first;
    previousSize = size;
  }
  return surface;
}

Surface Ball(const Shape& shape, float detail) {
  const glm::vec3 radii = shape.size / 2.f;
  const int sides = SidesFor(shape, std::max(radii.x, radii.z), detail);
  // Eight sides give 5 levels; the minimum of 3 keeps two full rings between the tips.
  const int levels = std::max(3, (sides * 5 + 4) / 8);
  std::vector<Ring> rings;
  for (int i = 0; i <= levels; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(levels);
    rings.push_back(Level(std::sin(angle), -std::cos(angle), sides));
  }
  Surface surface = Loft(rings);
  for (glm::vec3& point : surface.points) {
    const glm::vec3 powers = glm::pow(glm::abs(point), glm::vec3(8));
    // Dividing by this norm pushes the unit ball out towards a cube. A point on an axis stays at
    // 1, while the diagonal one goes from 0.577 to 0.872 on each axis. The radii come last because
    // this works on the unit ball.
    const glm::vec3 onBox = point / std::pow(powers.x + powers.y + powers.z, 1.f / 8);
    point = glm::mix(point, onBox, shape.square) * radii;
  }
  return surface;
}

Surface Box(const Shape& shape) {
  const glm::vec3 h = shape.size / 2.f;
  const auto square = [&](float y) { return Ring{{h.x, y, h.z}, {h.x, y, -h.z}, {-h.x, y, -h.z}, {-h.x, y, h.z}}; };
  Surface surface = Loft({square(-h.y), square(h.y)});
  // Loft makes the four walls. Corners 0 to 3 are the bottom and 4 to 7 the top, in the order of
  // the rings, and the caps rely on that.
  surface.triangles.insert(surface.triangles.end(), {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}});
  return surface;
}

Surface Lathe(const Shape& shape, float detail) {
  const float widest = std::ranges::max(shape.points, {}, [](glm::vec4 point) { return point.x; }).x;
  const int sides = SidesFor(shape, widest, detail);
  std::vector<Ring> rings;
  for (const glm::vec4 point : CurveThrough(shape.points, shape.rounded ? static_cast<int>(detail + 0.5f) : 1)) {
    // The curve can swing below 0 between points. A radius of 0 becomes a tip, which closes the
    // end; a profile that ends wider stays open there.
    rings.push_back(Level(std::max(point.x, 0.f), point.y, sides));
  }
  return Loft(rings);
}

Surface Tube(const Shape& shape, float detail) {
  const bool bends = shape.points.size() > 2 && !shape.facets;
  const auto path = CurveThrough(shape.points, bends ? static_cast<int>(1.6f * detail + 0.5f) : 1);
  const int sides = SidesFor(shape, std::ranges::max(path, {}, [](glm::vec4 point) { return point.w; }).w, detail);
  const int capRings = static_cast<int>(detail);

  std::vector<Ring> rings;
  // The small y gives the first step something to keep when the tube starts out along z.
  glm::vec3 depth{0, 0.01f, 1};
  for (std::size_t i = 0; i < path.size(); ++i) {
    const glm::vec3 along = glm::normalize(glm::vec3(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]));
    // The previous depth is carried on and made square to the new direction. Choosing it afresh at
    // each point could twist the skin.
    depth = glm::normalize(depth - along * glm::dot(depth, along));
    const glm::vec3 side = glm::cross(along, depth);
    const float radius = std::max(path[i].w, 0.f);
    // A step away from 0 goes round the half ball that closes an end.
    const auto add = [&](int step) {
      const float angle = kPi / 2 * static_cast<float>(step) / static_cast<float>(capRings + 1);
      // The outermost step gets a width of exactly 0, so that Circle returns a tip whatever the
      // cosine rounds to.
      const float width = std::abs(step) > capRings ? 0 : radius * std::cos(angle);
      const glm::vec3 centre = glm::vec3(path[i]) + along * radius * std::sin(angle);
      rings.push_back(Circle(centre, depth * width * shape.flat, side * width, sides));
    };
    const int reach = radius > 0 ? capRings + 1 : 0;
    // With one cap ring the first point adds steps -2, -1 and 0, the last one 0, 1 and 2, and
    // those between just 0. An end of radius 0 is a tip already and needs no cap.
    for (int step = i == 0 ? -reach : 0; step <= (i + 1 == path.size() ? reach : 0); ++step) add(step);
  }
  return Loft(rings);
}

/// The shape's points as a counter-clockwise loop, with the corners cut off if it is rounded.
Ring Outline(const Shape& shape, float detail) {
  Ring loop;
  float area = 0;
  for (std::size_t i = 0; i < shape.points.size(); ++i) {
    const glm::vec4 a = shape.points[i], b = shape.points[(i + 1) % shape.points.size()];
    area += a.x * b.y - b.x * a.y;
    loop.emplace_back(a.x, a.y, 0);
  }
  // The sum is twice the signed area, negative for a clockwise loop. Loft would turn such a loop
  // inside out.
  if (area < 0) std::ranges::reverse(loop);
  // Each pass swaps every corner for two points, at a quarter and three quarters of the edges, and
  // so doubles the count: a square has 8 points after one pass and 32 after three.
  for (int pass = shape.rounded ? (detail > 1 ? 3 : 1) : 0; pass > 0; --pass) {
    Ring cut;
    for (std::size_t i = 0; i < loop.size(); ++i) {
      for (const float share : {0.25f, 0.75f}) cut.push_back(glm::mix(loop[i], loop[(i + 1) % loop.size()], share));
    }
    loop = std::move(cut);
  }
  return loop;
}

// This is the mean of the points, so the loop can't be empty. Plates and patches fan out from it,
// and an outline with edges that it can't see would fold over itself.
glm::vec3 Middle(const Ring& loop) {
  glm::vec3 sum{0};
  for (const glm::vec3 point : loop) sum += point;
  return sum / static_cast<float>(loop.size());
}

Ring Shrunk(Ring loop, float share, float z) {
  const glm::vec3 middle = Middle(loop);
  for (glm::vec3& point : loop) point = glm::mix(middle, point, share) + glm::vec3(0, 0, z);
  return loop;
}

Surface Plate(const Shape& shape, float detail) {
  const Ring edge = Outline(shape, detail);
  const glm::vec3 bulge{0, 0, shape.thickness / 2};
  // The edge lies at z 0 and the faces rise to half the thickness in the middle. A rounded plate
  // already has three quarters of that height at three quarters of the way out, which makes it
  // fuller.
  if (!shape.rounded) return Loft({{Middle(edge) - bulge}, edge, {Middle(edge) + bulge}});
  return Loft({{Middle(edge) - bulge},
               Shrunk(edge, 0.75f, -0.75f * bulge.z),
               edge,
               Shrunk(edge, 0.75f, 0.75f * bulge.z),
               {Middle(edge) + bulge}});
}

/// Close up, paint needs inner rings to follow the curve of its canvas.
Surface Fill(const Ring& edge, float detail) {
  // The row goes from the edge inwards, so the paint faces +z.
  if (detail <= 1) return Loft({edge, {Middle(edge)}});
  return Loft({edge, Shrunk(edge, 0.67f, 0), Shrunk(edge, 0.33f, 0), {Middle(edge)}});
}

Surface Disc(const Shape& shape, float detail) {
  const int sides = SidesFor(shape, std::max(shape.size.x, shape.size.y) / 2, detail * 1.25f);
  return Fill(Circle({}, {shape.size.x / 2, 0, 0}, {0, shape.size.y / 2, 0}, sides), detail);
}

Surface Stroke(const Shape& shape, float detail) {
  const auto path = CurveThrough(shape.points, static_cast<int>(2 * detail + 0.5f));
  Surface surface;
  for (unsigned i = 0; i < path.size(); ++i) {
    const glm::vec2 along = glm::normalize(glm::vec2(path[std::min<std::size_t>(i + 1, path.size() - 1)]) -
                                           glm::vec2(path[i > 0 ? i - 1 : 0]));
    // The stroke tapers: its full width is 0.4 of the thickness at the ends and 1 in the middle.
    // At least two points are needed, or this divides by zero.
    const float swell = std::sin(kPi * static_cast<float>(i) / static_cast<float>(path.size() - 1));
    const glm::vec2 left = glm::vec2(-along.y, along.x) * shape.thickness * (0.2f + 0.3f * swell);
    surface.points.emplace_back(glm::vec2(path[i]) + left, 0);
    surface.points.emplace_back(glm::vec2(path[i]) - left, 0);
    if (i == 0) continue;
    // Points 2i and 2i + 1 are the left and right of step i, and those two lower are the pair
    // before.
    surface.triangles.emplace_back(2 * i - 2, 2 * i - 1, 2 * i + 1);
    surface.triangles.emplace_back(2 * i - 2, 2 * i + 1, 2 * i);
  }
  return surface;
}

}  // namespace

std::vector<glm::vec4> CurveThrough(const std::vector<glm::vec4>& points, int steps) {
  std::vector<glm::vec4> curve;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec4 from = points[i], to = points[i + 1];
    // At the ends a neighbour is made up by mirroring, so two points alone give a straight line
    // with even steps.
    const glm::vec4 before = i > 0 ? points[i - 1] : 2.f * from - to;
    const glm::vec4 after = i + 2 < points.size() ? points[i + 2] : 2.f * to - from;
    for (int step = 0; step < steps; ++step) {
      curve.push_back(glm::catmullRom(before, from, to, after, static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  // The loop leaves out the end of each piece, so the last point is added here. Four points with 5
  // steps give 16; the list must not be empty.
  curve.push_back(points.back());
  return curve;
}

Surface Tessellate(const Shape& shape, float detail) {
  switch (shape.kind) {
    case Shape::Kind::kBall:
      return Ball(shape, detail);
    case Shape::Kind::kBox:
      return Box(shape);
    case Shape::Kind::kLathe:
      return Lathe(shape, detail);
    case Shape::Kind::kTube:
      return Tube(shape, detail);
    case Shape::Kind::kPlate:
      return Plate(shape, detail);
    case Shape::Kind::kDisc:
      return Disc(shape, detail);
    case Shape::Kind::kStroke:
      return Stroke(shape, detail);
    case Shape::Kind::kPatch:
      return Fill(Outline(shape, detail), detail);
  }
  return {};
}

}  // namespace tenfold
