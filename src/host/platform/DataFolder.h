#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tenfold {

// The folder that the game may write to, locked against a second copy of the game while this object lives.
class DataFolder {
 public:
  // $XDG_DATA_HOME/tenfold, or ~/.local/share/tenfold.
  static std::filesystem::path DefaultPath();

  // Makes the folder if need be. Throws std::runtime_error, worded for the player, when it is unusable or in use.
  explicit DataFolder(std::filesystem::path path = DefaultPath());
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // 32 random hexadecimal digits, drawn when a name is first asked for and kept in this folder from then on.
  std::string StableId(std::string_view name) const;
  std::string DeviceId() const { return StableId("device"); }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};

}  // namespace tenfold
