#pragma once

#include <memory>

#include "host/platform/Image.h"
#include "host/ui/Painter.h"

namespace tenfold {

/// The typefaces: Lato, with Noto Sans CJK for the letters it lacks. Measuring needs no OpenGL.
class Fonts {
 public:
  struct GlyphImage {
    Image image;
    glm::ivec2 offset;  // From the pen to the image's top left, in pixels, y down.
  };

  /// Throws if the fonts are not installed.
  Fonts();
  ~Fonts();

  /// In text sizes.
  float Advance(char32_t letter, Weight weight);
  float Kerning(char32_t left, char32_t right, Weight weight);
  /// White; with an outline above 0, the letter thickened by that many pixels.
  GlyphImage Paint(char32_t letter, Weight weight, int pixelSize, int outline);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace tenfold
