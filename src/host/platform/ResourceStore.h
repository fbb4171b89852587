#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tenfold {

// The read-only content that ships with the game.
class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // A text below text/, by its path without extension, in any letter case: "CSV/SystemMsg".
  std::optional<std::string> Text(std::string_view path) const;

  // Adds a text that is made at start instead of being shipped. It hides a file of the same path.
  void Provide(std::string_view path, std::string text);

 private:
  std::filesystem::path root_;
  std::map<std::string, std::filesystem::path> files_;  // Both maps go by lower-case path.
  std::map<std::string, std::string> provided_;
};

}  // namespace tenfold
