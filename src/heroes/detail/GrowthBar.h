#pragma once

#include <string>
#include <string_view>

#include "host/runtime/Component.h"

namespace tenfold {

class Button;
class Gauge;
class Label;
class Sprite;

/// The items gathered towards one step of a hero's growth, and the button that takes the step.
class GrowthBar final : public Component {
 public:
  /// With `singlePrecision` the button lights when the share gathered, taken as a float, reaches 1. The button wears
  /// `on` when the step can be paid for, `off` otherwise.
  void Show(int item, double cost, bool singlePrecision, std::string_view on, std::string_view off);
  void ShowMax(int item, std::string_view off);
  void SetTitle(std::string title);

  void Bind(Binder& layout) override;

 private:
  void Draw(int item, float progress, std::string count, std::string_view look);

  Ref<Sprite> item_;
  Ref<Label> _Label;
  Ref<Label> _Value;
  Ref<Button> _Button;
  Ref<Gauge> _Slider;
};

}  // namespace tenfold
