/*
 * Places the shown children of an object in cells, line by line, once they are loaded and whenever
 * Reposition is called. Hidden children take up no cell and keep their old position.
 */
#include "host/ui/Grid.h"

#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

const LayoutTag kGridTag("grid", [](LayoutNode& node) {
  Grid& grid = node.Add<Grid>();
  grid.cell = node.Require<glm::vec2>("cell");
  node.Read("perLine", grid.perLine);
  grid.pivot = node.Choice("pivot", {"top-left", "center"}, grid.pivot);
  grid.flow = node.Choice("flow", {"rows", "columns"}, grid.flow);
  node.AfterChildren([&grid] { grid.Reposition(); });
});

}  // namespace

void Grid::Reposition() {
  int count = 0;
  glm::vec2 farthest(0);
  for (const auto& child : Owner().Children()) {
    if (!child->IsShown()) continue;
    // With 3 per line, the fifth child (count 4) lands in column 1, row 1; without a limit there
    // is one endless line.
    glm::vec2 place = perLine > 0 ? glm::vec2(count % perLine, count / perLine) : glm::vec2(count, 0);
    if (flow == Flow::Columns) std::swap(place.x, place.y);
    farthest = glm::max(farthest, place);
    child->SetPosition({place.x * cell.x, -place.y * cell.y, 0});
    ++count;
  }
  if (pivot == Pivot::TopLeft) return;
  // Moves everything back by half the way to the farthest cell: 3 by 2 cells of 100 shift by -100
  // across and 50 up.
  for (const auto& child : Owner().Children()) {
    if (child->IsShown())
      child->SetPosition(child->position - glm::vec3(farthest.x * cell.x, -farthest.y * cell.y, 0) / 2.0f);
  }
}

}  // namespace tenfold
