/*
 * Reads and replaces whole files, and finds the folder of the running program through Linux's
 * /proc.
 */
#include "host/platform/Files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace tenfold {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  // Opening a directory for reading can succeed on Linux, so the kind is checked first. An empty
  // file gives an empty text, not nothing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // The draft lies beside the target because a rename is atomic only within one file system.
  const std::string draft = path.string() + ".new";
  const auto close = [](std::FILE* file) { std::fclose(file); };
  const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(draft.c_str(), "wbe"));
  // The data must reach the disk before the rename; otherwise a power cut could leave the new name
  // on incomplete contents.
  const bool on_disk = file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                       std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
  if (!on_disk) throw std::system_error(errno, std::generic_category(), "cannot write " + draft);
  std::filesystem::rename(draft, path);
}

std::filesystem::path ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace tenfold
