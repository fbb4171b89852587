#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tenfold {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Leaves either the old or the new contents, whenever the process or the machine stops. Makes missing folders.
// Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

std::filesystem::path ExecutableFolder();

}  // namespace tenfold
