/*
 * Splits text into lines without copying it, and reads whole files as unchanged bytes.
 */
#include "common/Text.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tenfold {

std::vector<std::string_view> SplitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    // CR LF goes as one break, so "a\r\n\nb" gives "a", "" and "b". The min covers a last line
    // without a break.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size()));
  }
  return lines;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || !std::filesystem::is_regular_file(path)) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace tenfold
