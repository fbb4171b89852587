/*
 * Shows the current value in a label and, on a tap, builds a menu with one button for each choice
 * above or below itself. Picking a row closes the menu and goes through SetValue, which stores the
 * value and updates the label before it runs the change handler, so the handler already sees the
 * new value.
 */
#include "host/ui/DropDown.h"

#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Loader.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutTag kDropDownTag("menu-button", [](LayoutNode& node) {
  DropDown& dropDown = node.Add<DropDown>();
  dropDown.ReadAttributes(node);
  dropDown.onChange = node.Handler("change");
});

constexpr float kListMargin = 8;

}  // namespace

void DropDown::SetValue(std::string value) {
  value_ = std::move(value);
  if (Label* caption = Owner().FindBelow<Label>()) caption->SetText(value_);
  onChange();
}

void DropDown::Tap() {
  if (!IsUsable()) return;
  // Only one menu is remembered, so the earlier one has to go before `menu_` is overwritten.
  CloseMenu();
  Runtime& runtime = Service<Runtime>();
  menu_ = runtime.Instantiate("Widgets/Menu", &runtime.KeptRoot());  // A scene may reload under an open menu.
  menu_->Get<Widget>().onTap = {this, &DropDown::CloseMenu};

  const Rect place = CanvasBounds();
  const bool opensUpward = place.min.y - place.Size().y * static_cast<float>(choices.Count()) < -kCanvasHeight / 2;
  for (int i = 0; i < choices.Count(); ++i) {
    const Ref<Object> item = runtime.Instantiate("Widgets/MenuItem", menu_.Get());
    // Rows keep their order either way: three choices get 1, 2, 3 downward, or -3, -2, -1 upward,
    // where the last one touches the button.
    const int rowsDown = opensUpward ? i - choices.Count() : i + 1;
    item->SetPosition({place.Centre().x, place.Centre().y - place.Size().y * static_cast<float>(rowsDown), 0});
    Ref(item->FindBelow<Label>())->SetText(choices[i]);
    Button& button = item->Get<Button>();
    button.SetSize(place.Size());
    button.onTap = {this, [this, choice = choices[i]] {
                      CloseMenu();
                      SetValue(choice);
                    }};
  }
  // The choices stand on one card, so that they read as one list rather than as loose buttons over the screen.
  if (Object* card = menu_->FindNamed("List")) {
    const float rows = static_cast<float>(choices.Count());
    const float rowsDownToMiddle = (rows + 1) / 2 * (opensUpward ? -1.f : 1.f);
    card->SetPosition({place.Centre().x, place.Centre().y - place.Size().y * rowsDownToMiddle, 0});
    card->Get<Widget>().SetSize({place.Size().x + 2 * kListMargin, place.Size().y * rows + 2 * kListMargin});
  }
  Button::Tap();
}

void DropDown::OnDisable() {
  Button::OnDisable();
  // The menu hangs from the kept root, not from this object, so it must be closed explicitly.
  CloseMenu();
}

void DropDown::CloseMenu() {
  if (menu_) menu_->Destroy();
}

}  // namespace tenfold
