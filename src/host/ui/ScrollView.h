#pragma once

#include <string>
#include <utility>

#include "host/ui/Panel.h"
#include "host/ui/Texture.h"

namespace tenfold {

/// A clipping panel that the player drags, flings and wheels. Scrolling moves the object and, the other way, its
/// clip offset, so that the view stays put; the object rests at (0, 0), and its y grows as it scrolls down.
class ScrollView final : public Panel {
 public:
  enum Axis { kHorizontal, kVertical };

  Axis axis = kVertical;
  glm::vec2 springTarget{0};

  /// Moves the content; a drag or glide goes on from there.
  void Shift(glm::vec2 movement);
  /// Back to the start of its axis, at rest.
  void ScrollToStart();
  /// Glides to `springTarget`.
  void Spring() { springing_ = true; }
  /// Glides the least way that shows the whole of a widget of its content, if the view is large enough to.
  void Reveal(const Widget& entry);

  /// How far the content reaches past the view before it and after it along the axis; 0 on a side where it fits.
  std::pair<float, float> Hidden() const;

  bool TakesDrags() const override { return true; }
  void Press(glm::vec2) override { speed_ = 0; }
  void Drag(glm::vec2 point, glm::vec2 movement) override;
  void EndDrag() override { dragging_ = false; }
  bool Wheel(float notches) override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ShiftAlongAxis(float distance);
  /// The content back at its start along the axis.
  void RestAtStart();
  /// How far the content must move to close a gap at either end of the view; 0 if there is none.
  float Overshoot() const;

  float speed_ = 0;
  float draggedThisFrame_ = 0;
  bool dragging_ = false;
  bool springing_ = false;
};

/// Shows where a sibling scroll view stands in its content: a thumb along the bar's length, and a fade over the view's
/// far end while more lies beyond it. Nothing while the content fits.
class ScrollBar final : public Widget {
 public:
  void Draw(Painter& painter) override;
  void ReadAttributes(LayoutNode& node);

 private:
  std::string of_ = "Scroll";
  Texture trough_ = nullptr;
  Texture thumb_ = nullptr;
  Texture fade_ = nullptr;
};

}  // namespace tenfold
