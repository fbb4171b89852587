/*
 * Gives sprites a pressed look and keeps taps from unusable ones; a toggle adds an on state that
 * its mark follows.
 */
#include "host/ui/Button.h"

#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

const LayoutTag kButtonTag("button", [](LayoutNode& node) {
  Button& button = node.Add<Button>();
  button.ReadAttributes(node);
  button.SetUsable(node.Get("usable", true));
});

const LayoutTag kToggleTag("toggle", [](LayoutNode& node) { node.Add<Toggle>().ReadAttributes(node); });

}  // namespace

void Button::Draw(Painter& painter) {
  const float light = pressed_ ? 0.85f : 1.0f;
  DrawWith(painter, {color * Color(light, light, light, 1), grey || !usable_});
}

// The longer side shrinks by 6 units, 300 to 294, but by no more than a tenth, as the divisor is
// at least 60.
float Button::PressScale() const {
  constexpr float kDip = 6;  // Units, so that a wide row moves no more than a small button.
  return pressed_ ? 1 - kDip / std::max({size.x, size.y, 10 * kDip}) : 1;
}

void Button::Press(glm::vec2 point) {
  pressed_ = usable_;
  MarkAltered();  // It dips.
  if (usable_) Sprite::Press(point);
}

void Button::Release() {
  // Does nothing if the press was not taken or OnDisable has ended it.
  if (!std::exchange(pressed_, false)) return;
  MarkAltered();
  Sprite::Release();
}

void Button::Tap() {
  if (usable_) Sprite::Tap();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  ShowMark();
  onChange();
}

void Toggle::Tap() {
  if (!IsUsable()) return;
  // Changes first, so that the tap's handler sees the new state.
  SetOn(!on_);
  Button::Tap();
}

void Toggle::ShowMark() {
  if (Object* mark = Owner().FindNamed("Mark")) mark->SetShown(on_);
}

void Toggle::ReadAttributes(LayoutNode& node) {
  Button::ReadAttributes(node);
  // Set directly, so that loading reports no change; the mark can be found once the children
  // exist.
  node.Read("on", on_);
  onChange.Add(node.Handler("change"));
  node.AfterChildren([this] { ShowMark(); });
}

}  // namespace tenfold
