#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "host/platform/Image.h"

namespace tenfold {

// Turns the two raw materials of pictures, SVG documents and colour emoji, into pixels. Both throw on failure.
class Rasterizer {
 public:
  Rasterizer();
  ~Rasterizer();

  Image Svg(const std::string& document, glm::ivec2 pixels) const;

  // At the one size that the font holds, about 128 pixels square.
  Image Emoji(const std::string& character);

 private:
  struct EmojiFont;
  std::unique_ptr<EmojiFont> font_;  // Opened on first use.
};

}  // namespace tenfold
