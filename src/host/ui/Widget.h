#pragma once

#include "host/runtime/Object.h"
#include "host/ui/Painter.h"

namespace tenfold {

class Label;
class LayoutNode;
class Panel;
class Sprite;

/// A rectangle on the canvas. The plain one draws nothing: it groups, fades its children, or catches taps.
class Widget : public Component {
 public:
  // Read here and set through the calls below, so that the canvas hears of every change.
  const glm::vec2& size = size_;
  const glm::vec2& pivot = pivot_;  // Where in the rectangle the object's position lies, from its bottom left.
  const Color& color = color_;
  const float& opacity = opacity_;  // Unlike the colour's alpha, this also fades everything below the object.
  void SetSize(glm::vec2 value);
  void SetPivot(glm::vec2 value);
  void SetColor(Color value);
  void SetOpacity(float value);
  bool blocks = false;  // Takes taps even without a handler, so that nothing beneath gets them.

  Action onTap;
  Action onPress;
  Action onRelease;
  /// By how much the pointer moved. Drags that begin on a child come here too.
  Callback<glm::vec2> onDrag;

  /// In the object's own coordinates.
  virtual Rect Bounds() const { return {-size * pivot, size * (1.0f - pivot)}; }
  Rect CanvasBounds() const;
  void SetShown(bool shown) { Owner().SetShown(shown); }

  virtual void Draw(Painter&) {}

  // What the canvas asks and tells. Points are on the canvas.
  virtual bool IsControl() const { return onTap || onPress; }
  virtual bool TakesPointer() const { return blocks || IsControl() || TakesDrags(); }
  virtual bool TakesDrags() const { return static_cast<bool>(onDrag); }
  /// How much it shrinks, with its children, to show that it is pressed.
  virtual float PressScale() const { return 1; }
  virtual void Press(glm::vec2) { onPress(); }
  virtual void Release() { onRelease(); }
  virtual void Tap() { onTap(); }
  virtual void Drag(glm::vec2, glm::vec2 movement) { onDrag(movement); }
  virtual void EndDrag() {}
  /// False passes the wheel on to the widgets above.
  virtual bool Wheel(float) { return false; }

  // What kind of widget it is, for those who look over every widget on the screen in every frame.
  virtual const Panel* AsPanel() const { return nullptr; }
  virtual bool IsPin() const { return false; }
  virtual const Sprite* AsSprite() const { return nullptr; }
  virtual Label* AsLabel() { return nullptr; }

  /// Reads the attributes that all widgets have.
  void ReadAttributes(LayoutNode& node);

 private:
  glm::vec2 size_{0};
  glm::vec2 pivot_{0.5f};
  Color color_ = kWhite;
  float opacity_ = 1;
};

}  // namespace tenfold
