/*
 * Turns the description of a place into one mesh that is cut into square tiles. A builder lays the
 * coats, then the props, then the ground, and appends their vertices to one shared list while the
 * indices wait in a list for each tile. At the end those lists are joined, so that a tile is a
 * single run of indices. The order matters: a coat marks the bare places that lower coats and
 * props then avoid, and all random draws come from one seeded sequence, so a changed order moves
 * whatever comes later.
 */
#include "host/world/data/SceneryMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>
#include <ranges>

#include "host/world/data/Rig.h"

namespace tenfold {
namespace {

constexpr float kTileSize = 2;
/// The bare ground lies this far below 0, and the coats are stacked in between.
constexpr float kGroundDepth = 0.02f;
/// The length of a piece of a coat's edge. Each piece is a long thin triangle, which software draws slowly.
constexpr float kEdgeStep = 0.24f;

// The angle counts from +z towards +x: 0 gives (0, 1) and a quarter turn gives (1, 0).
glm::vec2 Heading(float angle) { return {std::sin(angle), std::cos(angle)}; }

class Builder {
 public:
  Builder(const SceneryData& scenery, SceneryMesh& result)
      : scenery_(scenery), result_(result), columns_(static_cast<int>(std::ceil(scenery.size / kTileSize))) {
    // A size of 43 gives 22 columns and 484 tiles, so the last row and column reach past the edge.
    result_.tiles.resize(static_cast<std::size_t>(columns_) * columns_);
    tileIndices_.resize(result_.tiles.size());
    for (const SceneryData::Area& clearing : scenery.clearings) {
      if (clearing.points.size() == 1) centres_.push_back(clearing.points.front());
    }
  }

  /// The coats go from the top down and the ground last, so that the depth test spares the pixels that are covered.
  void Build() {
    // With three coats the step is 0.005, and they lie at -0.005, -0.01 and -0.015. Without these
    // gaps overlapping coats would fight in the depth test.
    const float step = kGroundDepth / static_cast<float>(scenery_.coats.size() + 1);
    for (const SceneryData::Coat& coat : std::views::reverse(scenery_.coats)) {
      height_ -= step;
      AddCoat(coat);
    }
    // This has to follow the coats, because AddCoat fills the bare_ list that scattered props are
    // checked against.
    for (const SceneryData::Props& props : scenery_.props) AddProps(props);
    height_ = -kGroundDepth - step;
    AddGround();
    for (std::size_t i = 0; i < tileIndices_.size(); ++i) {
      result_.tiles[i].firstIndex = result_.mesh.indices.size();
      result_.tiles[i].indexCount = tileIndices_[i].size();
      result_.mesh.indices.insert(result_.mesh.indices.end(), tileIndices_[i].begin(), tileIndices_[i].end());
    }
  }

 private:
  std::size_t TileAt(glm::vec2 point) const {
    // A point outside the ground goes to the nearest edge tile. With a size of 44, (0, 0) falls in
    // cell (11, 11), which is tile 11 * 22 + 11 = 253.
    const glm::ivec2 cell = glm::clamp(glm::ivec2((point + scenery_.size / 2) / kTileSize), 0, columns_ - 1);
    return static_cast<std::size_t>(cell.y) * columns_ + cell.x;
  }

  // The box grows with what is put in the tile, not with the tile's square, and a prop or triangle
  // that hangs over the border stretches it.
  void AddIndex(std::size_t tile, unsigned index) {
    const glm::vec3 position = result_.mesh.vertices[index].position;
    result_.tiles[tile].least = glm::min(result_.tiles[tile].least, position);
    result_.tiles[tile].most = glm::max(result_.tiles[tile].most, position);
    tileIndices_[tile].push_back(index);
  }

  // The nearest clearing must be at least clearance.least away and some clearing at most
  // clearance.most. With a range of 2 to 5, a spot 3 from one clearing and 1 from another is
  // refused. Without clearings the distance counts as clearance.most.
  bool Allows(const SceneryData::Spread& spread, glm::vec2 spot) const {
    if (!spread.within.points.empty() && spread.within.DistanceTo(spot) > 0) return false;
    float clearance = spread.clearance.most;
    bool nearEnough = scenery_.clearings.empty();
    for (const SceneryData::Area& clearing : scenery_.clearings) {
      const float distance = clearing.DistanceTo(spot);
      clearance = std::min(clearance, distance);
      nearEnough |= distance <= spread.clearance.most;
    }
    return nearEnough && clearance >= spread.clearance.least;
  }

  bool IsBare(glm::vec2 spot) const {
    return std::ranges::any_of(bare_, [&](const auto& area) { return area.DistanceTo(spot) < 0; });
  }

  // Spots given outright are taken unchecked, and those beside a clearing skip the test for bare
  // ground. Lattice and scatter spots must pass both tests.
  std::vector<glm::vec2> Spots(const SceneryData::Spread& spread) {
    std::vector<glm::vec2> spots = spread.spots;
    for (const glm::vec2 centre : centres_) {
      for (const glm::vec2 offset : spread.beside) {
        if (Allows(spread, centre + offset)) spots.push_back(centre + offset);
      }
    }
    if (spread.grid > 0) AddLattice(spread, spots);
    AddScatter(spread, spots);
    return spots;
  }

  void AddLattice(const SceneryData::Spread& spread, std::vector<glm::vec2>& spots) {
    // A size of 44 and a grid of 5 give a reach of 4: nine rows of nine, from -20 to 20.
    const int reach = static_cast<int>(scenery_.size / 2 / spread.grid);
    for (int row = -reach; row <= reach; ++row) {
      for (int column = -reach; column <= reach; ++column) {
        const glm::vec2 spot = glm::vec2(column, row) * spread.grid;
        // The draw comes first in the condition, so each lattice point uses up exactly one,
        // whether or not the spot is allowed.
        if (dice_.Unit() >= spread.gaps && Allows(spread, spot) && !IsBare(spot)) spots.push_back(spot);
      }
    }
  }

  void AddScatter(const SceneryData::Spread& spread, std::vector<glm::vec2>& spots) {
    glm::vec2 least(-scenery_.size / 2), most(scenery_.size / 2);
    // The swap turns the box inside out, so that the points of the area can then grow it to their
    // own bounds.
    if (!spread.within.points.empty()) std::swap(least, most);
    for (const glm::vec2 point : spread.within.points) {
      least = glm::min(least, point - spread.within.radius);
      most = glm::max(most, point + spread.within.radius);
    }
    for (int i = 0; i < spread.count; ++i) {
      const glm::vec2 centre = glm::mix(least, most, glm::vec2{dice_.Unit(), dice_.Unit()});
      for (int copy = 0; copy < spread.bunch; ++copy) {
        const glm::vec2 heading = Heading(dice_.Signed() * glm::pi<float>());
        // The root spreads the copies evenly over the disc: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the area. A copy that is refused is not tried again.
        const glm::vec2 spot = centre + heading * std::sqrt(dice_.Unit()) * spread.bunchRadius;
        if (Allows(spread, spot) && !IsBare(spot)) spots.push_back(spot);
      }
    }
  }

  float YawToNearestCentre(glm::vec2 spot) const {
    if (centres_.empty()) return 0;
    const glm::vec2 way =
        std::ranges::min(centres_, {}, [&](glm::vec2 centre) { return glm::distance(centre, spot); }) - spot;
    // This undoes Heading: a centre straight along +x gives 90 degrees.
    return glm::degrees(std::atan2(way.x, way.y));
  }

  bool IsCrowded(glm::vec2 spot, float radius) const {
    const auto crowds = [&](glm::vec3 other) { return glm::distance(glm::vec2(other), spot) < radius + other.z; };
    return std::ranges::any_of(taken_, crowds);
  }

  void AddProps(const SceneryData::Props& props) {
    const Mesh prop = BuildMesh(props.shapes, 1, Outlines::kWithout);
    for (const glm::vec2 spot : Spots(props.spread)) {
      const float scale = dice_.In(props.scale);
      if (props.room > 0) {
        // Spreads without random tries are placed even where it is crowded, yet they still claim
        // their room. Props listed earlier therefore win over scattered ones listed later.
        if (props.spread.count > 0 && IsCrowded(spot, props.room * scale)) continue;
        taken_.emplace_back(spot, props.room * scale);
      }
      const float yaw = dice_.In(props.yaw) + (props.facing ? YawToNearestCentre(spot) : 0);
      const glm::mat3 turn = Placement({}, {0, yaw, 0}, glm::vec3(1));
      // One draw serves the whole copy, and the 1 at the end leaves the fourth channel of the
      // colour as it was.
      const glm::vec4 brightness(glm::vec3(1 + props.vary * dice_.Signed()), 1);
      const auto first = static_cast<unsigned>(result_.mesh.vertices.size());
      for (const Mesh::Vertex& vertex : prop.vertices) {
        // The scale is the same on all axes, so turning the normal is enough.
        result_.mesh.vertices.push_back({turn * vertex.position * scale * kModelUnit + glm::vec3(spot.x, 0, spot.y),
                                         turn * vertex.normal,
                                         PackColor(glm::vec4(vertex.color) / 255.f * brightness)});
      }
      // The whole copy goes to the tile of its spot, so that its triangles are never split between
      // tiles.
      const std::size_t tile = TileAt(spot);
      for (const unsigned index : prop.indices) AddIndex(tile, first + index);
      if (props.shadow > 0) result_.tiles[tile].shadows.push_back({spot, props.shadow * scale, props.gleam});
    }
  }

  unsigned AddFlatVertex(const SceneryData::Coat& coat, glm::vec2 point) {
    result_.mesh.vertices.push_back({{point.x, height_, point.y}, {0, 1, 0}, PackColor({coat.color, coat.glow})});
    return static_cast<unsigned>(result_.mesh.vertices.size() - 1);
  }

  void AddFlatTriangle(unsigned a, unsigned b, unsigned c) {
    const glm::vec3 corner = result_.mesh.vertices[a].position;
    // The first corner decides the tile for all three.
    for (const unsigned index : {a, b, c}) AddIndex(TileAt({corner.x, corner.z}), index);
  }

  /// Coats of the same raggedness wander alike, so a wider one beneath makes an even border.
  static glm::vec2 Edge(const SceneryData::Coat& coat, glm::vec2 centre, glm::vec2 outwards, float radius) {
    const glm::vec2 point = centre + outwards * radius;
    const float wander = glm::simplex(point * 0.55f) + 0.35f * glm::simplex(point * 1.7f);
    // The noise depends on the place, not on the coat. The limit of half the radius keeps the edge
    // of a small spot from crossing its own centre.
    return point + outwards * wander * std::min(coat.ragged, radius / 2);
  }

  void AddSpot(const SceneryData::Coat& coat, glm::vec2 centre, float radius) {
    // A radius of 1 gives 26 sides; a radius of 0.5 would give 13 and is raised to 16.
    const unsigned sides =
        std::max(radius < kEdgeStep ? 10u : 16u, static_cast<unsigned>(glm::two_pi<float>() * radius / kEdgeStep));
    const unsigned middle = AddFlatVertex(coat, centre);
    for (unsigned i = 0; i < sides; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
      AddFlatVertex(coat, Edge(coat, centre, Heading(angle), radius));
    }
    // The rim's vertices follow the middle one directly, and the remainder joins the last side to
    // the first. This order of corners faces upwards.
    for (unsigned i = 0; i < sides; ++i) AddFlatTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % sides);
  }

  void AddStrip(const SceneryData::Coat& coat, glm::vec2 from, glm::vec2 to, float radius) {
    // The two ends must differ, or there is no direction to normalize; ReadArea refuses repeated
    // neighbours for this reason among others.
    const glm::vec2 along = glm::normalize(to - from), side{along.y, -along.x};
    const int steps = static_cast<int>(std::ceil(glm::distance(from, to) / kEdgeStep));
    for (int i = 0; i <= steps; ++i) {
      const glm::vec2 centre = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
      const unsigned left = AddFlatVertex(coat, Edge(coat, centre, -side, radius));
      const unsigned right = AddFlatVertex(coat, Edge(coat, centre, side, radius));
      if (i == 0) continue;
      // Vertices come in pairs, left then right, so left - 2 and right - 2 are the previous pair.
      AddFlatTriangle(left - 2, left, right);
      AddFlatTriangle(left - 2, right, right - 2);
    }
  }

  void AddCoat(const SceneryData::Coat& coat) {
    for (const SceneryData::Area& area : coat.areas) {
      for (std::size_t i = 0; i < area.points.size(); ++i) {
        // A round spot at every point closes the ends of the line and fills its bends.
        AddSpot(coat, area.points[i], area.radius);
        if (i > 0) AddStrip(coat, area.points[i - 1], area.points[i], area.radius);
      }
    }
    // Marked before the coat's own spots are chosen, so that these keep off its areas too.
    if (coat.bare) bare_.insert(bare_.end(), coat.areas.begin(), coat.areas.end());
    for (const glm::vec2 spot : Spots(coat.spots)) {
      const float radius = dice_.In(coat.spotRadius);
      AddSpot(coat, spot, radius);
      // The radius is widened because the ragged edge can wander outwards.
      if (coat.bare) bare_.push_back({{spot}, radius + coat.ragged});
    }
  }

  void AddGround() {
    const unsigned cells = 2 * columns_;
    for (unsigned row = 0; row <= cells; ++row) {
      for (unsigned column = 0; column <= cells; ++column) {
        const glm::vec2 point = glm::vec2(column, row) * kTileSize / 2.f - scenery_.size / 2;
        const float blend = glm::smoothstep(-0.5f, 0.5f, glm::simplex(point * 0.3f));
        const unsigned here = AddFlatVertex({.color = glm::mix(scenery_.ground, scenery_.otherGround, blend)}, point);
        if (row == 0 || column == 0) continue;
        // A row has cells + 1 vertices, so this is the same column one row back. The first corner
        // of both triangles is the cell's lowest in x and z, which puts the cell into the tile
        // where it begins.
        const unsigned before = here - cells - 1;
        AddFlatTriangle(before - 1, here - 1, here);
        AddFlatTriangle(before - 1, here, before);
      }
    }
  }

  const SceneryData& scenery_;
  SceneryMesh& result_;
  int columns_;
  std::vector<std::vector<unsigned>> tileIndices_;
  std::vector<glm::vec2> centres_;  // of the round clearings
  std::vector<SceneryData::Area> bare_;
  std::vector<glm::vec3> taken_;  // x, z, radius
  float height_ = 0;              // of the coat being laid
  // The fixed seed makes the place repeatable. One draw more or less shifts everything that is
  // drawn after it.
  Dice dice_{1};
};

}  // namespace

// Needs at least one point, and no two equal neighbours, which would divide by zero. For a line
// from (0, 0) to (10, 0) with radius 2, the point (3, 5) has share 0.3 and distance 5 - 2 = 3.
float SceneryData::Area::DistanceTo(glm::vec2 point) const {
  float nearest = glm::distance(point, points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    const glm::vec2 from = points[i - 1], line = points[i] - from;
    const float share = std::clamp(glm::dot(point - from, line) / glm::dot(line, line), 0.f, 1.f);
    nearest = std::min(nearest, glm::distance(point, from + line * share));
  }
  return nearest - radius;
}

SceneryMesh::SceneryMesh(const SceneryData& scenery) { Builder(scenery, *this).Build(); }

}  // namespace tenfold
