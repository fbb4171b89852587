#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace tenfold {

// The parsed files of the picture library, and the shapes that they share. Only the library itself includes this.
class RecipeBook {
 public:
  // Returns the file's root element, which lives as long as the book.
  pugi::xml_node Read(const std::filesystem::path& path);

  // An empty node for an unknown name.
  pugi::xml_node FindShape(std::string_view name) const;

  // Throws the problem with the element's file and line.
  [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const;

 private:
  struct File {
    std::filesystem::path path;
    pugi::xml_document document;
  };

  std::list<File> files_;
  std::map<std::string, pugi::xml_node, std::less<>> shapes_;
};

}  // namespace tenfold
