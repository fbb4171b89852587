#pragma once

#include <string>

#include "host/platform/Input.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace tenfold {

/// A box to type one line into. Its child label "Text" shows the text, and "Hint" shows while there is none.
class TextField final : public Sprite {
 public:
  const std::string& Text() const { return text_; }
  /// Cut to the limit. Runs no handler.
  void SetText(std::string_view text);

  int limit = 0;  // In letters; 0 for none.
  bool digitsOnly = false;
  Action onChange;
  Action onSubmit;

  void Type(const InputEvent& event);

  void Draw(Painter& painter) override;
  bool IsControl() const override { return true; }
  void Tap() override;
  void OnDisable() override;
  void ReadAttributes(LayoutNode& node);

 private:
  std::string text_;
  Ref<Label> label_;
  Ref<Object> hint_;
};

}  // namespace tenfold
