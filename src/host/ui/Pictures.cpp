/*
 * Indexes a folder of art and paints from it on demand. The constructor reads the shapes into the
 * recipe book, then the sprites, then the textures; sprites come before textures because a texture
 * alias may name a sprite. An entry holds only a handle to its XML node, so it relies on the book
 * beside it for the document. Lookups hand out pointers into the maps, which stay valid as long as
 * the library lives.
 */
#include "host/ui/Pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <glm/common.hpp>
#include <map>
#include <sstream>

#include "host/ui/pictures/Rasterizer.h"
#include "host/ui/pictures/RecipeBook.h"
#include "host/ui/pictures/RecipePainter.h"

namespace tenfold {
namespace {

// Extends PictureInfo so that Paint() can cast a pointer it handed out back to the full entry.
struct Picture : PictureInfo {
  pugi::xml_node source;  // A recipe, or the root of an SVG file.
  glm::vec2 view{};       // The extent of a recipe's own coordinates.
};

using Shelf = std::map<std::string, Picture, std::less<>>;

std::string Lowered(std::string_view name) {
  std::string lowered(name);
  for (char& letter : lowered) letter = std::tolower(static_cast<unsigned char>(letter));
  return lowered;
}

// A recipe's own setting, or else its file's.
pugi::xml_attribute Setting(pugi::xml_node recipe, const char* name) {
  // Presence decides, so an attribute that is there but empty still overrides the file's.
  return recipe.attribute(name) ? recipe.attribute(name) : recipe.parent().attribute(name);
}

// "96 48", or "96" for a square.
glm::vec2 ReadExtent(pugi::xml_attribute attribute) {
  glm::vec2 extent{};
  std::istringstream words(attribute.value());
  // For "96" the second read fails and y takes the value of x. An absent attribute yields (0, 0),
  // which Add() later refuses.
  if (!(words >> extent.x >> extent.y)) extent.y = extent.x;
  return extent;
}

Picture FromSvg(std::string name, pugi::xml_node svg) {
  const glm::vec2 size(svg.attribute("width").as_float(), svg.attribute("height").as_float());
  return {{std::move(name), size, svg.attribute("data-slice").as_float()}, svg, size};
}

// A recipe with its own size of 32 and no view gets a view of 32, even if its file declares
// another view.
Picture FromRecipe(std::string name, pugi::xml_node recipe) {
  const glm::vec2 size = ReadExtent(Setting(recipe, "size"));
  // The file's view goes with the file's size only.
  const pugi::xml_attribute view = recipe.attribute("size") ? recipe.attribute("view") : Setting(recipe, "view");
  return {{std::move(name), size, Setting(recipe, "slice").as_float()}, recipe, view ? ReadExtent(view) : size};
}

const Picture* Find(const Shelf& shelf, std::string_view key) {
  const auto found = shelf.find(key);
  return found == shelf.end() ? nullptr : &found->second;
}

}  // namespace

struct Pictures::Index {
  RecipeBook book;
  Rasterizer rasterizer;
  Shelf sprites;
  Shelf textures;

  void ReadFolder(const std::filesystem::path& folder, Shelf& shelf);
  void Add(Picture picture, Shelf& shelf, pugi::xml_node declaration);
  // Tells the shelves apart by address; only texture keys are lowered, and lookups have to lower
  // theirs in the same way.
  std::string KeyOf(std::string_view name, const Shelf& shelf) const {
    return &shelf == &textures ? Lowered(name) : std::string(name);
  }
};

void Pictures::Index::ReadFolder(const std::filesystem::path& folder, Shelf& shelf) {
  // An absent folder just leaves the shelf empty.
  if (!std::filesystem::is_directory(folder)) return;
  std::vector<pugi::xml_node> aliases;
  // Subfolders do not become part of a name, so two SVG files with the same stem in different
  // subfolders of one shelf clash in Add().
  for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.extension() == ".svg") {
      const pugi::xml_node svg = book.Read(file);
      Add(FromSvg(file.stem(), svg), shelf, svg);
    } else if (file.extension() == ".xml") {
      const pugi::xml_node root = book.Read(file);
      for (pugi::xml_node recipe : root.children("picture")) {
        Add(FromRecipe(recipe.attribute("name").value(), recipe), shelf, recipe);
      }
      for (pugi::xml_node alias : root.children("alias")) aliases.push_back(alias);
    }
  }
  // Aliases are added together at the end, so that whether one resolves does not depend on the order of the files.
  std::vector<std::pair<Picture, pugi::xml_node>> copies;
  // All aliases are resolved before any copy is added, so an alias cannot name another alias of
  // the same shelf. A texture alias can name a sprite alias, as the sprites are complete by then.
  for (pugi::xml_node alias : aliases) {
    const char* originalName = alias.attribute("of").value();
    const Picture* original = Find(shelf, KeyOf(originalName, shelf));
    // The shelf's own pictures come first, then the sprites under their exact, case-sensitive
    // name.
    if (!original) original = Find(sprites, originalName);
    if (!original) book.Fail(alias, fmt::format("there is no picture \"{}\"", originalName));
    // The copy differs from its original in name only; it paints from the same source node.
    copies.emplace_back(*original, alias).first.name = alias.attribute("name").value();
  }
  for (auto& [copy, alias] : copies) Add(std::move(copy), shelf, alias);
}

void Pictures::Index::Add(Picture picture, Shelf& shelf, pugi::xml_node declaration) {
  // Copied because the picture is moved into the shelf before the error message may need its name.
  const std::string name = picture.name;
  if (name.empty() || std::min({picture.size.x, picture.size.y, picture.view.x, picture.view.y}) <= 0) {
    book.Fail(declaration, "a picture needs a name and a size");
  }
  // Emplacing keeps the earlier entry and reports the duplicate; among textures "Stone" and
  // "stone" count as the same.
  if (!shelf.emplace(KeyOf(name, shelf), std::move(picture)).second) {
    book.Fail(declaration, fmt::format("there is another picture \"{}\"", name));
  }
}

Pictures::Pictures(const std::filesystem::path& artFolder) : index_(std::make_unique<Index>()) {
  if (std::filesystem::is_directory(artFolder / "shapes")) {
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(artFolder / "shapes")) {
      if (file.extension() == ".xml") index_->book.Read(file);
    }
  }
  index_->ReadFolder(artFolder / "sprites", index_->sprites);
  index_->ReadFolder(artFolder / "textures", index_->textures);
}

Pictures::~Pictures() = default;

const PictureInfo* Pictures::FindSprite(std::string_view name) const { return Find(index_->sprites, name); }

const PictureInfo* Pictures::FindTexture(std::string_view name) const { return Find(index_->textures, Lowered(name)); }

std::vector<const PictureInfo*> Pictures::All() const {
  std::vector<const PictureInfo*> all;
  for (const Shelf* shelf : {&index_->sprites, &index_->textures}) {
    for (const auto& [key, picture] : *shelf) all.push_back(&picture);
  }
  return all;
}

Image Pictures::Paint(const PictureInfo& info, float pixelsPerUnit) const {
  const auto& picture = static_cast<const Picture&>(info);
  // Never less than one pixel each way: 10 units at 0.04 pixels per unit would otherwise round to
  // 0.
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(picture.size * pixelsPerUnit)), 1);
  if (picture.source.name() != std::string_view("svg")) {
    return PaintRecipe(index_->book, index_->rasterizer, picture.source, picture.view, pixels);
  }
  // The rasterizer takes SVG as text, so the parsed tree is written out again for each painting.
  std::ostringstream svg;
  picture.source.print(svg);
  return index_->rasterizer.Svg(svg.str(), pixels);
}

}  // namespace tenfold
