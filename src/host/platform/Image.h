#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tenfold {

// A picture in memory: RGBA, a byte each, with premultiplied alpha and the top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static Image Transparent(int width, int height);

  // The four bytes of one pixel.
  std::uint8_t* At(int x, int y) { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
};

// Throws when the file cannot be written.
void SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace tenfold
