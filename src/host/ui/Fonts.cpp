/*
 * Opens the typefaces on demand, measures letters and paints them as tightly cropped images.
 * Advance and Kerning work at one large fixed size and return fractions of the text size, so their
 * results hold at any size; Paint sets the size that it is asked for. All three pick their face by
 * weight, but only Advance and Paint turn to the fallback for a letter that the face lacks.
 */
#include "host/ui/Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace tenfold {
namespace {

constexpr int kMeasuringSize = 256;
// The numeric value of a Weight is an index into this list, so the order of the first two matters.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
    "/usr/share/fonts/truetype/lato/Lato-Black.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
};
constexpr int kFallback = 2;
constexpr int kKoreanFaceOfFallback = 1;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle Open(int file) {
  FontHandle font(TTF_OpenFontIndex(kFontFiles[file], kMeasuringSize, file == kFallback ? kKoreanFaceOfFallback : 0),
                  TTF_CloseFont);
  if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", kFontFiles[file], TTF_GetError()));
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

// The pitch is in bytes and a pixel takes four; the top byte of each is its alpha.
Uint8 CoverageAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

}  // namespace

struct Fonts::Faces {
  // Changing a font's size empties its caches, so measuring and painting each have their own.
  enum Use { kMeasuring, kPainting };

  TTF_Font* Opened(int file, Use use) {
    auto found = fonts.find({file, use});
    // A face opens at its first use, so a missing file throws here.
    if (found == fonts.end()) found = fonts.emplace(std::pair(file, use), Open(file)).first;
    return found->second.get();
  }

  TTF_Font* For(char32_t letter, Weight weight, Use use) {
    const int file = static_cast<int>(weight);
    // The measuring face answers whether the letter exists, whatever the use, so the painting face
    // is opened only if it will paint.
    return Opened(TTF_GlyphIsProvided32(Opened(file, kMeasuring), letter) ? file : kFallback, use);
  }

  std::map<std::pair<int, Use>, FontHandle> fonts;
  std::unordered_map<std::uint32_t, float> advances;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Fonts::~Fonts() {
  // The fonts must be closed while SDL_ttf is still running; left to the member's own destruction,
  // they would be closed after TTF_Quit.
  faces_.reset();
  TTF_Quit();
}

float Fonts::Advance(char32_t letter, Weight weight) {
  // The lowest bit holds the weight: letter 65 gets key 130 or 131. This needs weights of 0 and 1
  // only.
  const auto [entry, isNew] = faces_->advances.try_emplace(letter << 1 | static_cast<int>(weight));
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(faces_->For(letter, weight, Faces::kMeasuring), letter, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Fonts::Kerning(char32_t left, char32_t right, Weight weight) {
  // Only pairs of an ASCII letter followed by an ASCII character are kerned; the 0 stands in for
  // other letters because isalpha rejects it.
  if (!std::isalpha(left < 128 ? left : 0) || right >= 128) return 0;
  TTF_Font* font = faces_->Opened(static_cast<int>(weight), Faces::kMeasuring);
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right)) / kMeasuringSize;
}

Fonts::GlyphImage Fonts::Paint(char32_t letter, Weight weight, int pixelSize, int outline) {
  TTF_Font* font = faces_->For(letter, weight, Faces::kPainting);
  TTF_SetFontOutline(font, 0);
  TTF_SetFontSize(font, pixelSize);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
  // The surface's top left as seen from the pen, from metrics taken without the outline. With left
  // -2, ascent 40, top 38 and outline 3 it is (-5, -43).
  const glm::ivec2 origin(std::min(left, 0) - outline, -std::max(TTF_FontAscent(font), top) - outline);
  TTF_SetFontOutline(font, outline);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};  // A letter without width, such as a joiner.

  // Both corners start outside the surface on the wrong side, so `high` stays at -1 if no pixel is
  // covered, as for a space.
  glm::ivec2 low(surface->w, surface->h);
  glm::ivec2 high(-1);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (CoverageAt(*surface, x, y) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  if (high.x < 0) return {};

  // Both corners are inclusive, hence the 1: columns 4 to 9 make 6 pixels.
  GlyphImage glyph{Image::Transparent(high.x - low.x + 1, high.y - low.y + 1), origin + low};
  for (int y = 0; y < glyph.image.height; ++y) {
    for (int x = 0; x < glyph.image.width; ++x) {
      std::fill_n(glyph.image.At(x, y), 4, CoverageAt(*surface, low.x + x, low.y + y));
    }
  }
  return glyph;
}

}  // namespace tenfold
