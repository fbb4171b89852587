/*
 * Indexes the files below text/ once at construction and serves their contents by lower-case path.
 * Text looks among the provided texts first, then reads the indexed file anew at each call.
 */
#include "host/platform/ResourceStore.h"

#include "host/platform/Files.h"
#include "host/platform/Format.h"

namespace tenfold {

ResourceStore::ResourceStore(std::filesystem::path root) : root_(std::move(root)) {
  const std::filesystem::path texts = root_ / "text";
  if (!std::filesystem::is_directory(texts)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(texts)) {
    if (!entry.is_regular_file()) continue;
    // With text/CSV/SystemMsg.csv the key is "csv/systemmsg"; generic_string keeps the slashes
    // forward on every platform.
    files_[ToLower(entry.path().lexically_relative(texts).replace_extension().generic_string())] = entry.path();
  }
}

std::optional<std::string> ResourceStore::Text(std::string_view path) const {
  const std::string key = ToLower(path);
  if (const auto text = provided_.find(key); text != provided_.end()) return text->second;
  if (const auto file = files_.find(key); file != files_.end()) return ReadFile(file->second);
  return std::nullopt;
}

void ResourceStore::Provide(std::string_view path, std::string text) { provided_[ToLower(path)] = std::move(text); }

}  // namespace tenfold
