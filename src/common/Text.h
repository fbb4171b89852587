#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

/// Lines end with LF, CR or CR LF; a break after the last line starts no further one. The views point into `text`.
std::vector<std::string_view> SplitTextLines(std::string_view text);

/// The bytes of a file. Throws std::runtime_error naming the path when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace tenfold
