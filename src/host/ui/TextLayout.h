#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Painter.h"

namespace tenfold {

class Fonts;

/// Invalid bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

struct TextStyle {
  float size = 20;
  float minSize = 16;
  float lineHeight = 1.25f;  // In text sizes.
  glm::vec2 align{0.5f};     // Within the box, from its bottom left.
  Weight weight = Weight::Bold;

  bool operator==(const TextStyle&) const = default;
};

/// A text set into a box. It wraps while the box has room for more lines, then shrinks, and at last narrows a little.
/// A box without a width is never too narrow; one without a height holds exactly the text's own lines.
struct TextLayout {
  struct Letter {
    char32_t code;
    glm::vec2 pen;
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box, Fonts& fonts);

  std::vector<Letter> letters;
  glm::vec2 size{0};  // Of the letters: narrower than high when squeezed.
  Rect extent;
  bool overflows = false;
};

}  // namespace tenfold
