#pragma once

#include <filesystem>

namespace tenfold {

/// Plays a script, a command to a line (docs/testing.md lists them), and checks for mismatches if it ends logged in.
/// Screenshots are skipped without a folder. Returns the exit code.
int RunScript(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace tenfold
