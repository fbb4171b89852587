/*
 * Keeps a target widget in one of two colours by the state of a toggle. The state is read on
 * waking and on each change, and the colour is applied again after the frame.
 */
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"

namespace tenfold {
namespace {

/// Tints a widget by the state of the toggle on the same object.
class UIToggledColor final : public Component {
 public:
  void Bind(Binder& layout) override {
    layout.Field("target", target);
    layout.Setting("normalColor", normalColor);
    layout.Setting("selectedColor", selectedColor);
    layout.Setting("inverse", inverse);
  }

  void OnWake() override {
    // The type is qualified because the method Toggle hides its name inside this class.
    toggle = &Owner().Get<tenfold::Toggle>();
    value = toggle->IsOn();
    toggle->onChange.Add({this, &UIToggledColor::Toggle});
  }

  void OnAfterFrame() override { Tint(); }

 private:
  void Toggle() {
    value = toggle->IsOn();
    if (IsEnabled()) Tint();
  }

  void Tint() {
    // Without inverse, off gives normalColor and on gives selectedColor; with it, the two swap.
    if (target) target->SetColor(value == inverse ? normalColor : selectedColor);
  }

  Ref<Widget> target;
  Color normalColor = kWhite;
  Color selectedColor = kWhite;
  bool inverse = false;
  bool value = false;
  Ref<tenfold::Toggle> toggle;
};

const LayoutClass<UIToggledColor> kUIToggledColor("UIToggledColor");

}  // namespace
}  // namespace tenfold
