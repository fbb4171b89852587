/*
 * Small images are set side by side on shelves of a 2048-pixel page, while larger ones get a
 * texture each. Add moves cursor_ along the shelf and begins a new shelf or page when the room
 * runs out. The textures live in a deque, whose growth at the end keeps the addresses held by
 * earlier regions valid.
 */
#include "host/render/Atlas.h"

#include <algorithm>

namespace tenfold {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestShared = 400;

/// The image with its edge pixels repeated once all round, so that filtering never reaches a neighbour.
Image Bled(const Image& image) {
  Image bled = Image::Transparent(image.width + 2, image.height + 2);
  for (int y = 0; y < bled.height; ++y) {
    for (int x = 0; x < bled.width; ++x) {
      std::copy_n(image.At(std::clamp(x - 1, 0, image.width - 1), std::clamp(y - 1, 0, image.height - 1)), 4,
                  bled.At(x, y));
    }
  }
  return bled;
}

}  // namespace

Atlas::Region Atlas::Add(const Image& image) {
  const glm::ivec2 size(image.width, image.height);
  if (std::max(size.x, size.y) > kLargestShared) {
    return {&textures_.emplace_back(size, image.pixels.data()), {0, 1}, {1, 0}};
  }

  const glm::ivec2 padded = size + 2;
  if (cursor_.x + padded.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  // Clear leaves the cursor where it was; the null page_ is what makes the next Add start afresh.
  if (!page_ || cursor_.y + padded.y > kPageSize) {
    page_ = &textures_.emplace_back(glm::ivec2(kPageSize));
    cursor_ = {0, shelfHeight_ = 0};
  }
  page_->Update(cursor_, padded, Bled(image).pixels.data());

  // Leaves out the repeated border: 10 by 20 pixels at cursor (0, 0) give (1, 21) and (11, 1),
  // over 2048.
  const glm::vec2 corner(cursor_ + 1);
  cursor_.x += padded.x;
  shelfHeight_ = std::max(shelfHeight_, padded.y);
  return {page_, (corner + glm::vec2(0, size.y)) / float{kPageSize},
          (corner + glm::vec2(size.x, 0)) / float{kPageSize}};
}

void Atlas::Clear() {
  textures_.clear();
  page_ = nullptr;
}

std::size_t Atlas::Bytes() const {
  std::size_t bytes = 0;
  for (const gl::Texture& texture : textures_) bytes += std::size_t{4} * texture.Size().x * texture.Size().y;
  return bytes;
}

}  // namespace tenfold
