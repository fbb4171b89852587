#pragma once

#include "host/ui/Texture.h"
#include "host/ui/Widget.h"

namespace tenfold {

/// A progress bar: a trough and a fill in the widget's colour.
class Gauge : public Widget {
 public:
  /// Clamped to 0..1; NaN is 0.
  virtual void SetValue(float value) { value_ = value > 0 ? std::min(value, 1.0f) : 0; }
  float Value() const { return value_; }

  void Draw(Painter& painter) override;
  void ReadAttributes(LayoutNode& node);

 protected:
  void DrawBar(Painter& painter, const Rect& area) const;

 private:
  Texture trough_ = nullptr;
  Texture fill_ = nullptr;
  float padding_ = 2;
  float value_ = 0;
};

/// A gauge with a knob that the player drags.
class Slider final : public Gauge {
 public:
  /// Runs the change handler, also for an unchanged value.
  void SetValue(float value) override;

  Action onChange;

  void Draw(Painter& painter) override;
  bool IsControl() const override { return true; }
  bool TakesDrags() const override { return true; }
  void Press(glm::vec2 point) override { MoveKnobTo(point); }
  void Drag(glm::vec2 point, glm::vec2) override { MoveKnobTo(point); }
  void ReadAttributes(LayoutNode& node);

 private:
  Rect Track() const;
  void MoveKnobTo(glm::vec2 point);

  Texture knob_ = nullptr;
};

}  // namespace tenfold
