/*
 * Draws a bar filled from the left in proportion to its value, and a slider that puts a knob on
 * such a bar. Pressing or dragging the slider turns the pointer's place along the track into a
 * value, which Gauge::SetValue clamps before the change handler runs.
 */
#include "host/ui/Gauge.h"

#include "host/runtime/markup/Loader.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {

constexpr float kTrackHeight = 16;
constexpr float kKnobSize = 36;

const LayoutTag kGaugeTag("bar", [](LayoutNode& node) { node.Add<Gauge>().ReadAttributes(node); });
const LayoutTag kSliderTag("knob-bar", [](LayoutNode& node) { node.Add<Slider>().ReadAttributes(node); });

}  // namespace

void Gauge::Draw(Painter& painter) { DrawBar(painter, Bounds()); }

void Gauge::DrawBar(Painter& painter, const Rect& area) const {
  if (trough_) painter.Picture(*trough_, area, {});
  const Rect full = area.Grown(-padding_);
  Rect filled = full;
  filled.max.x = glm::mix(full.min.x, full.max.x, value_);
  // A sliver keeps the shape of the bar's left end instead of being squashed.
  const Rect shape{full.min, {std::max(filled.max.x, full.min.x + full.Size().y), full.max.y}};
  // With a bar 200 wide and 12 high at 0.02, the shape is 12 wide while `filled` ends at 4.
  if (fill_) painter.Picture(*fill_, shape, {color}, &filled);
}

void Gauge::ReadAttributes(LayoutNode& node) {
  Widget::ReadAttributes(node);
  trough_ = ReadSprite(node, "trough");
  fill_ = ReadSprite(node, "sprite");
  node.Read("padding", padding_);
  // The qualified call passes over Slider::SetValue, so that loading a slider runs no change
  // handler.
  Gauge::SetValue(node.Get("value", 0.0f));
}

void Slider::SetValue(float value) {
  Gauge::SetValue(value);
  onChange();
}

// Shorter than the widget by one knob, so that the knob stays inside at both ends: a width of 236
// leaves a track of 200.
Rect Slider::Track() const { return Rect::Around(Bounds().Centre(), {size.x - kKnobSize, kTrackHeight}); }

void Slider::MoveKnobTo(glm::vec2 point) {
  SetValue((Owner().ToLocal({point, 0}).x - Track().min.x) / Track().Size().x);
}

void Slider::Draw(Painter& painter) {
  const Rect track = Track();
  DrawBar(painter, track);
  const glm::vec2 knob(glm::mix(track.min.x, track.max.x, Value()), track.Centre().y);
  if (knob_) painter.Picture(*knob_, Rect::Around(knob, glm::vec2(kKnobSize)), {});
}

void Slider::ReadAttributes(LayoutNode& node) {
  Gauge::ReadAttributes(node);
  knob_ = ReadSprite(node, "knob");
  onChange = node.Handler("change");
}

}  // namespace tenfold
