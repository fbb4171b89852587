/*
 * Paints SVG documents and emoji into images with premultiplied alpha. Both ways get a surface
 * from an SDL library and hand it to Premultiplied, which takes it over, converts it to RGBA and
 * copies it. Failures are thrown as runtime errors. The emoji font is opened on first use and kept
 * for later calls.
 */
#include "host/ui/pictures/Rasterizer.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tenfold {
namespace {

constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kEmojiFontSize = 109;  // The size of the font's bitmaps.

// Frees the surface. The result is cropped or padded to the given size, which a rounded scale may miss by a pixel.
Image Premultiplied(SDL_Surface* surface, glm::ivec2 size) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  // Released before the check, so that a failed conversion does not leak it.
  SDL_FreeSurface(surface);
  if (!rgba) throw std::runtime_error(SDL_GetError());

  Image image = Image::Transparent(size.x, size.y);
  for (int y = 0; y < std::min(size.y, rgba->h); ++y) {
    // Rows are found by pitch, because a surface may pad them beyond four bytes per pixel.
    const std::uint8_t* from = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::uint8_t* to = image.At(0, y);
    for (int x = std::min(size.x, rgba->w); x > 0; --x, from += 4, to += 4) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
      to[3] = from[3];
    }
  }
  return image;
}

}  // namespace

struct Rasterizer::EmojiFont {
  TTF_Font* face = nullptr;

  EmojiFont() {
    if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
    face = TTF_OpenFont(kEmojiFontFile, kEmojiFontSize);
    if (face) return;
    // A constructor that throws gets no destructor call, so the library is shut down by hand here.
    TTF_Quit();
    throw std::runtime_error(fmt::format("cannot open {}", kEmojiFontFile));
  }

  ~EmojiFont() {
    TTF_CloseFont(face);
    TTF_Quit();
  }
};

Rasterizer::Rasterizer() = default;
// Defined after EmojiFont, since destroying font_ needs the complete type.
Rasterizer::~Rasterizer() = default;

Image Rasterizer::Svg(const std::string& document, glm::ivec2 pixels) const {
  // The stream reads the document's own memory without copying it, so the document has to stay
  // unchanged until the stream is closed.
  SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, pixels.x, pixels.y);
  SDL_RWclose(stream);
  if (!surface) throw std::runtime_error(fmt::format("cannot paint an SVG picture: {}", SDL_GetError()));
  return Premultiplied(surface, pixels);
}

Image Rasterizer::Emoji(const std::string& character) {
  if (!font_) font_ = std::make_unique<EmojiFont>();
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font_->face, character.c_str(), {255, 255, 255, 255});
  if (!surface) throw std::runtime_error(fmt::format("cannot paint \"{}\": {}", character, SDL_GetError()));
  // The size is read while the surface still exists; the call frees it.
  Image glyph = Premultiplied(surface, {surface->w, surface->h});
  // Rendering can succeed and yet leave nothing visible. An image of zeros only is therefore
  // treated as a failure.
  if (std::ranges::max(glyph.pixels) == 0) throw std::runtime_error(fmt::format("\"{}\" is no emoji", character));
  return glyph;
}

}  // namespace tenfold
