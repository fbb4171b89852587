#pragma once

#include <glm/glm.hpp>

#include "battle/field/BattleTypes.h"
#include "host/runtime/List.h"

namespace tenfold {

/// The step on the ground, in X and Z, from a zone's centre towards that side; (0, 0) for None.
glm::ivec2 SideOf(StageDirection direction);
/// None for a diagonal.
StageDirection DirectionOf(glm::ivec2 side);

/// The attack ranges of those fighters, in their order.
template <class Fighters>
List<float> RangesOf(const Fighters& fighters) {
  List<float> ranges;
  for (const auto& fighter : fighters) ranges.push_back(fighter->GetAttackRange());
  return ranges;
}

/// An offset from the zone's centre for each fighter of those attack ranges: melee in front, ranged behind.
/// `side` points, on the ground, from the centre towards the rows.
List<glm::vec3> LineUpInRows(const List<float>& ranges, glm::ivec2 side, float spacing);

}  // namespace tenfold
