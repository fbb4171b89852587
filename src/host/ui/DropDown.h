#pragma once

#include <string>

#include "host/ui/Button.h"

namespace tenfold {

/// A button that shows one of several choices in its label, and a menu of them all when tapped. The menu is made
/// from the templates "Widgets/Menu" and "Widgets/MenuItem".
class DropDown final : public Button {
 public:
  List<std::string> choices;
  Action onChange;

  const std::string& Value() const { return value_; }
  /// -1 if the value is not among the choices.
  int Index() const { return choices.IndexOf(value_); }
  /// Runs the change handler, also for an unchanged value.
  void SetValue(std::string value);

  void Tap() override;
  void OnDisable() override;

 private:
  void CloseMenu();

  std::string value_;
  Ref<Object> menu_;
};

}  // namespace tenfold
