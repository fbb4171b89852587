#pragma once

#include <optional>
#include <vector>

#include "host/ui/Widget.h"

namespace tenfold {

/// Orders and clips what is below it. Panels with a depth are drawn from the lowest depth to the highest, and of two
/// with the same depth the one shown later lies on top; everything else is drawn in tree order.
class Panel : public Widget {
 public:
  ~Panel() override;
  /// Every panel that has a depth, shown or not, so that they are found without a search of the tree.
  static const std::vector<const Panel*>& Layered();

  const std::optional<int>& Depth() const { return depth_; }
  void SetDepth(int depth);
  // Read here and set through the calls below, so that the canvas hears of every change.
  const bool& clips = clips_;
  const glm::vec2& clipOffset = clipOffset_;
  void SetClips(bool value);
  void SetClipOffset(glm::vec2 value);

  Rect Bounds() const override { return {Widget::Bounds().min + clipOffset, Widget::Bounds().max + clipOffset}; }
  std::uint64_t ShowOrder() const { return showOrder_; }
  void OnEnable() override;
  const Panel* AsPanel() const override { return this; }

 private:
  std::optional<int> depth_;
  bool clips_ = false;
  glm::vec2 clipOffset_{0};
  std::uint64_t showOrder_ = 0;
};

/// An object in the 3D world whose children are widgets, drawn where the camera sees it.
class Pin final : public Widget {
 public:
  bool IsPin() const override { return true; }
};

/// Draws the models and particles below it at its own place in the widgets' order. Its scale turns their world units
/// into canvas units: at 400 a hero is some 200 units tall.
class Inset final : public Widget {
 public:
  void Draw(Painter& painter) override { painter.Inset(Owner()); }
};

}  // namespace tenfold
