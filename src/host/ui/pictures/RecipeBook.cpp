/*
 * Keeps recipe files parsed and indexes their shapes by name across all of them; the index holds
 * handles into the documents, so these sit in a list, which does not move them as it grows.
 */
#include "host/ui/pictures/RecipeBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace tenfold {
namespace {

[[noreturn]] void FailAt(const std::filesystem::path& path, std::ptrdiff_t offset, std::string_view problem) {
  std::ifstream file(path, std::ios::binary);
  int line = 1;
  for (; offset > 0 && file; --offset) line += file.get() == '\n';
  throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), line, problem));
}

}  // namespace

pugi::xml_node RecipeBook::Read(const std::filesystem::path& path) {
  // Added before parsing, so that Fail can find the document when a shape below proves to be a
  // duplicate, even of one in another file.
  File& file = files_.emplace_back();
  file.path = path;
  const pugi::xml_parse_result parsed = file.document.load_file(path.c_str());
  if (!parsed) FailAt(path, parsed.offset, parsed.description());

  const pugi::xml_node root = file.document.document_element();
  for (pugi::xml_node shape : root.children("shape")) {
    const char* name = shape.attribute("name").value();
    if (!shapes_.emplace(name, shape).second) Fail(shape, fmt::format("there is another shape \"{}\"", name));
  }
  return root;
}

pugi::xml_node RecipeBook::FindShape(std::string_view name) const {
  const auto found = shapes_.find(name);
  return found == shapes_.end() ? pugi::xml_node() : found->second;
}

void RecipeBook::Fail(pugi::xml_node element, std::string_view problem) const {
  // The element must come from a document of this book, since the result is used without a test.
  const auto file = std::ranges::find_if(files_, [&](const File& each) { return each.document == element.root(); });
  FailAt(file->path, element.offset_debug(), problem);
}

}  // namespace tenfold
