#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "host/world/data/Dice.h"
#include "host/world/data/Shape.h"

namespace tenfold {

/// The air and the light of a place.
struct Atmosphere {
  glm::vec3 sky{0.08f, 0.1f, 0.17f};
  glm::vec3 light{1.03f, 1.01f, 0.97f};
  glm::vec3 shade{0.84f, 0.77f, 0.89f};
  Range fog{1000, 2000};  // from the camera: where it begins and where it hides everything
};

/// A place as its file describes it: flat coats of colour on the ground, and props on them. In world units, on (x, z).
struct SceneryData {
  /// A line with a width, or a round spot if it has one point.
  struct Area {
    /// Negative inside.
    float DistanceTo(glm::vec2 point) const;

    std::vector<glm::vec2> points;
    float radius = 0;
  };

  /// Where copies of something go: onto given spots, beside the clearings, onto a lattice, or at random.
  struct Spread {
    std::vector<glm::vec2> spots;
    std::vector<glm::vec2> beside;  // offsets from the centre of every round clearing
    float grid = 0;                 // the step of a lattice over the whole ground; 0 for none
    float gaps = 0;                 // the share of the lattice that is left out
    int count = 0;                  // of random tries; those that land in a wrong place are dropped
    Area within;                    // the whole ground if it has no points
    Range clearance{-1000, 1000};   // the distance from the nearest clearing's edge
    int bunch = 1;                  // copies around each random spot
    float bunchRadius = 0;
  };

  struct Coat {
    std::vector<Area> areas;
    Spread spots;
    Range spotRadius;
    glm::vec3 color;
    float ragged = 0;  // how far the edge wanders
    float glow = 0;
    bool bare = false;  // nothing is scattered on it: water, lava
  };

  struct Props {
    std::vector<Shape> shapes;
    Spread spread;
    Range scale{1, 1}, yaw{0, 360};
    bool facing = false;             // the yaw counts from the way to the nearest round clearing
    std::optional<glm::vec3> gleam;  // makes the blob a pool of light of this colour
    float vary = 0;                  // of the brightness
    float shadow = 0;                // the blob's radius at scale 1
    float room = 0;                  // no other prop that needs room comes this close, at scale 1
  };

  Atmosphere atmosphere;
  float size = 0;  // the side of the square ground
  glm::vec3 ground{0}, otherGround{0};
  std::vector<Area> clearings;
  std::vector<Coat> coats;  // the lowest first
  std::vector<Props> props;
};

}  // namespace tenfold
