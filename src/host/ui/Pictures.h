#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/platform/Image.h"

namespace tenfold {

struct PictureInfo {
  std::string name;
  glm::vec2 size{};  // In layout units.
  float slice = 0;   // The border, in units, that keeps its size when the picture is stretched; 0 for none.
};

// The library of 2D art: the SVG files and recipes of a folder (its README.md explains them), painted on demand at any
// resolution. Whatever is wrong with a picture is thrown as an error that names its file and line.
class Pictures {
 public:
  explicit Pictures(const std::filesystem::path& artFolder);
  ~Pictures();

  // Null for an unknown name. Sprite names are case-sensitive; texture names are not.
  const PictureInfo* FindSprite(std::string_view name) const;
  const PictureInfo* FindTexture(std::string_view name) const;

  // Every sprite, then every texture, each sorted by name.
  std::vector<const PictureInfo*> All() const;

  // The picture must be one that this library handed out. Nothing is cached.
  Image Paint(const PictureInfo& picture, float pixelsPerUnit) const;

 private:
  struct Index;
  std::unique_ptr<Index> index_;
};

}  // namespace tenfold
