#pragma once

#include "host/runtime/List.h"

namespace tenfold {

/// What the temple knows of a god beyond its row of the Temple sheet.
struct God {
  static constexpr int kTopGrade = 5;

  int introductionText;
  int champion;  // The hero given at the top grade.
};

/// By TempleType.
inline constexpr Array<God, 4> kGods{{{{2213, 29}, {2175, 18}, {2174, 19}, {2173, 42}}}};

}  // namespace tenfold
