#pragma once

#include <deque>
#include <glm/glm.hpp>

#include "host/platform/Image.h"
#include "host/render/Gl.h"

namespace tenfold {

/// Packs small images into a few large textures, so that a screen takes few draw calls.
class Atlas {
 public:
  struct Region {
    const gl::Texture* texture = nullptr;
    glm::vec2 bottomLeft{0};  // Texture coordinates.
    glm::vec2 topRight{0};
  };

  /// An image too large to share a page gets a texture of its own.
  Region Add(const Image& image);
  /// Every region handed out so far becomes invalid.
  void Clear();
  std::size_t Bytes() const;

 private:
  std::deque<gl::Texture> textures_;
  gl::Texture* page_ = nullptr;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
};

}  // namespace tenfold
