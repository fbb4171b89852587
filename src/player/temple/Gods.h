#pragma once

#include "host/runtime/List.h"

namespace tenfold {

/// What the temple knows of a god beyond its row of the Temple sheet.
struct God {
  static constexpr int kTopGrade = 5;

  int nameText;
  int introductionText;
  int champion;  // The hero given at the top grade.
};

/// By TempleType.
inline constexpr Array<God, 4> kGods{{{{1759, 2213, 29}, {1760, 2175, 18}, {1757, 2174, 19}, {1758, 2173, 42}}}};

}  // namespace tenfold
