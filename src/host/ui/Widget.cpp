/*
 * Holds the rectangle, colour and opacity that other widgets build on, and lays out rows and
 * columns. Setters change one value at a time through Alter, while loading writes the fields
 * directly and marks the widget altered once. A row or column is a plain widget that positions its
 * children after they are built and then does not follow later changes.
 */
#include "host/ui/Widget.h"

#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

const LayoutTag kAreaTag("area", [](LayoutNode& node) { node.Add<Widget>().ReadAttributes(node); });

/// Places the children side by side along an axis, once, and takes the size they come to. Hidden ones keep a place.
void LineUp(LayoutNode& node, int axis) {
  Widget& line = node.Add<Widget>();
  line.ReadAttributes(node);
  node.AfterChildren([&line, axis, gap = node.Get("gap", 8.0f)] {
    std::vector<std::pair<Object*, Rect>> members;
    glm::vec2 extent(0);
    for (const auto& child : line.Owner().Children()) {
      const Widget* widget = child->Find<Widget>();
      if (!widget) continue;
      const glm::vec2 scale(child->scale);
      // Children count at their scaled size, because their scale applies about their own position.
      const Rect bounds{widget->Bounds().min * scale, widget->Bounds().max * scale};
      extent[axis] += bounds.Size()[axis] + (members.empty() ? 0 : gap);
      extent[1 - axis] = std::max(extent[1 - axis], bounds.Size()[1 - axis]);
      members.emplace_back(child.get(), bounds);
    }
    line.SetSize(extent);

    // Rows run to the right from the left edge, columns down from the top edge, as y grows
    // upwards.
    const float way = axis == 0 ? 1 : -1;
    float edge = axis == 0 ? line.Bounds().min.x : line.Bounds().max.y;
    for (const auto& [child, bounds] : members) {
      glm::vec3 position = child->position;
      // Added to the position the child already has, which thus acts as an offset. Centred
      // children 40 and 60 wide with a gap of 8 make a row of 108 from -54; they move by -34 and
      // 24.
      position[axis] += edge - (axis == 0 ? bounds.min.x : bounds.max.y);
      child->SetPosition(position);
      edge += way * (bounds.Size()[axis] + gap);
    }
  });
}

const LayoutTag kRowTag("row", [](LayoutNode& node) { LineUp(node, 0); });
const LayoutTag kColumnTag("column", [](LayoutNode& node) { LineUp(node, 1); });

}  // namespace

Rect Widget::CanvasBounds() const {
  const glm::mat4 world = Owner().WorldMatrix();
  // Reduces the world matrix to two dimensions: the x and y axes and the translation, which sits
  // in the fourth column.
  return Bounds().Transformed({{glm::vec2(world[0]), 0}, {glm::vec2(world[1]), 0}, {glm::vec2(world[3]), 1}});
}

void Widget::SetSize(glm::vec2 value) { Alter(size_, value); }

void Widget::SetPivot(glm::vec2 value) { Alter(pivot_, value); }

void Widget::SetColor(Color value) { Alter(color_, value); }

void Widget::SetOpacity(float value) { Alter(opacity_, value); }

void Widget::ReadAttributes(LayoutNode& node) {
  node.Read("size", size_);
  // Read after "size", so that a single side can override it.
  node.Read("width", size_.x);
  node.Read("height", size_.y);
  node.Read("color", color_);
  node.Read("opacity", opacity_);
  node.Read("blocks", blocks);

  const int anchor = node.Choice(
      "pivot", {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"},
      -1);
  // The names run in rows of three from the bottom left: "right" is number 5, so (2, 1) / 2 gives
  // (1, 0.5). Without the attribute the pivot stays.
  if (anchor >= 0) pivot_ = glm::vec2(anchor % 3, anchor / 3) / 2.0f;
  MarkAltered();

  onTap = node.Handler("tap");
  onPress = node.Handler("press");
  onRelease = node.Handler("release");
}

}  // namespace tenfold
