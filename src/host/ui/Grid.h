#pragma once

#include "host/ui/Widget.h"

namespace tenfold {

/// Lays its shown children out in cells, in sibling order, when told to.
class Grid final : public Component {
 public:
  enum class Pivot { TopLeft, Center };  // The first cell, or the middle of them all, lies at the grid's origin.
  enum class Flow { Rows, Columns };

  glm::vec2 cell{100};
  int perLine = 0;  // 0 puts all in one line.
  Pivot pivot = Pivot::TopLeft;
  Flow flow = Flow::Rows;

  void Reposition();
};

}  // namespace tenfold
