/*
 * Turns a side of the zone into a step on the ground and back, and lays out two rows of places on
 * that side, one place per attack range and in the same order.
 */
#include "battle/field/Formation.h"

namespace tenfold {
namespace {

// By StageDirection.
const List<glm::ivec2> kSides{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// `across` runs along the rows.
List<glm::vec3> LineUpInRows(const List<float>& ranges, glm::vec3 back, glm::vec3 across, float spacing) {
  constexpr float kFrontRow = 0.7f;
  constexpr float kRangedFrom = 1;
  const glm::vec3 halfStep = across * (spacing / 2);

  List<glm::vec3> places;
  int melee = 0;
  int ranged = 0;
  for (const float range : ranges) {
    const bool isRanged = range >= kRangedFrom;
    const int before = isRanged ? ranged++ : melee++;
    // With spacing 1, the first five of a row stand at 0, -1, 1, -2 and 2 across.
    const int halfSteps = before % 2 == 1 ? -(before + 1) : before;  // the middle first, then to either side in turn
    places.push_back(back * (isRanged ? kFrontRow + spacing : kFrontRow) + halfStep * static_cast<float>(halfSteps));
  }
  // Two ranged fighters at 0 and -1 spacing move to half a spacing on either side of the middle;
  // the melee row shifts along with them.
  if (ranged % 2 == 0) {
    for (glm::vec3& place : places) place += halfStep;
  }
  return places;
}

}  // namespace

glm::ivec2 SideOf(StageDirection direction) {
  return direction == StageDirection::None ? glm::ivec2(0) : kSides[direction];
}

StageDirection DirectionOf(glm::ivec2 side) { return static_cast<StageDirection>(kSides.IndexOf(glm::sign(side))); }

List<glm::vec3> LineUpInRows(const List<float>& ranges, glm::ivec2 side, float spacing) {
  return LineUpInRows(ranges, glm::vec3(side.x, 0, side.y), glm::vec3(side.y, 0, side.x), spacing);
}

}  // namespace tenfold
