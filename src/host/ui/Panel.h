#pragma once

#include <optional>

#include "host/ui/Widget.h"

namespace tenfold {

/// Orders and clips what is below it. Panels with a depth are drawn from the lowest depth to the highest, and of two
/// with the same depth the one shown later lies on top; everything else is drawn in tree order.
class Panel : public Widget {
 public:
  std::optional<int> depth;
  bool clips = false;
  glm::vec2 clipOffset{0};

  Rect Bounds() const override { return {Widget::Bounds().min + clipOffset, Widget::Bounds().max + clipOffset}; }
  std::uint64_t ShowOrder() const { return showOrder_; }
  void OnEnable() override;

 private:
  std::uint64_t showOrder_ = 0;
};

/// An object in the 3D world whose children are widgets, drawn where the camera sees it.
class Pin final : public Widget {};

/// A window onto the models and particles below it, which are placed in world units around its origin.
class Inset final : public Widget {
 public:
  float viewHeight = 1;  // World units that fill the height.
  float pitch = 0;       // Degrees by which the view looks down.

  void Draw(Painter& painter) override { painter.Inset(Owner(), Bounds(), viewHeight, pitch); }
};

}  // namespace tenfold
