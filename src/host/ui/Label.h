#pragma once

#include <string>

#include "host/ui/TextLayout.h"
#include "host/ui/Widget.h"

namespace tenfold {

/// Plain text; nothing in it is markup. It is laid out only when someone looks.
class Label : public Widget {
 public:
  void SetText(std::string text);
  const std::string& Text();
  const TextLayout& Layout();

  TextStyle style;
  float outline = 0;
  Color outlineColor = kBlack;
  bool grows = false;  // Wraps to any number of lines, for a text in a scroll view.

  Rect Bounds() const override;
  void Draw(Painter& painter) override;
  Label* AsLabel() override { return this; }
  void ReadAttributes(LayoutNode& node);

 private:
  struct Inputs {
    std::string text;
    TextStyle style;
    Rect box;
    bool operator==(const Inputs&) const = default;
  };

  std::string text_;
  std::string key_;  // A text id from the layout, shown in whatever language is chosen at the time.
  Inputs laidOut_;
  TextLayout layout_;
};

}  // namespace tenfold
