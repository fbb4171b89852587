#pragma once

#include "host/ui/Sprite.h"

namespace tenfold {

/// A sprite that dips when pressed. The game keeps a button's state in its sprite name, which pressing never changes.
class Button : public Sprite {
 public:
  /// One that is not usable looks grey and swallows taps without calling its handler.
  void SetUsable(bool usable) { usable_ = usable; }
  bool IsUsable() const { return usable_; }

  void Draw(Painter& painter) override;
  bool IsControl() const override { return usable_; }
  bool TakesPointer() const override { return true; }
  float PressScale() const override;
  void Press(glm::vec2 point) override;
  void Release() override;
  void Tap() override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool usable_ = true;
  bool pressed_ = false;
};

/// A button that is on or off, and shows its child named "Mark" while on.
class Toggle final : public Button {
 public:
  bool IsOn() const { return on_; }
  /// Reports a change.
  void SetOn(bool on);

  ActionList onChange;

  void Tap() override;
  void ReadAttributes(LayoutNode& node);

 private:
  void ShowMark();

  bool on_ = false;
};

}  // namespace tenfold
