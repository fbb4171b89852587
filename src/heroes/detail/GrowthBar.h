#pragma once

#include <string>

#include "host/runtime/Component.h"

namespace tenfold {

class Button;
class Gauge;
class Label;
class Sprite;

/// The items gathered towards one step of a hero's growth, and the button that takes the step.
class GrowthBar final : public Component {
 public:
  /// With `singlePrecision` the button lights when the share gathered, taken as a float, reaches 1.
  void Show(int item, double cost, bool singlePrecision);
  void ShowMax(int item);
  void SetTitle(std::string title);

  void Bind(Binder& layout) override;

 private:
  void Draw(int item, float progress, std::string count, bool affordable);

  Ref<Sprite> item_;
  Ref<Label> _Label;
  Ref<Label> _Value;
  Ref<Button> _Button;
  Ref<Gauge> _Slider;
  std::string look_;  // The button's sprites without their ending.
};

}  // namespace tenfold
