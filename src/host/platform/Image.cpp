/*
 * Makes blank pictures and writes pictures as PNG files, undoing the premultiplied alpha on a copy
 * first.
 */
#include "host/platform/Image.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tenfold {

Image Image::Transparent(int width, int height) {
  // The vector starts as zeros, which is transparent black. The cast makes the size a std::size_t
  // product, beyond the range of int.
  return {width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
}

void SavePng(const Image& image, const std::filesystem::path& file) {
  // PNG stores colours that are not premultiplied.
  std::vector<std::uint8_t> straight = image.pixels;
  for (std::size_t pixel = 0; pixel < straight.size(); pixel += 4) {
    const int alpha = straight[pixel + 3];
    // Without alpha there is no colour to recover, and the division below would be by zero.
    if (alpha == 0) continue;
    // A stored 64 at alpha 128 becomes 127. The cap covers colours above their alpha, which would
    // not fit a byte.
    for (std::size_t i = pixel; i < pixel + 3; ++i) straight[i] = std::min(255, straight[i] * 255 / alpha);
  }
  // The surface borrows these pixels instead of copying them, so the vector must outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width, image.height, 32, 4 * image.width,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace tenfold
