/*
 * Finds the game's folder, claims it for one process and keeps random ids in it. The constructor
 * takes a lock on an open file and the destructor gives it up by closing that file, so ids are
 * read and written while the lock is held.
 */
#include "host/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <system_error>

#include "host/platform/Files.h"

namespace tenfold {

std::filesystem::path DataFolder::DefaultPath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // The XDG convention says to ignore relative paths, so those fall through to HOME.
  if (data_home && data_home[0] == '/') return std::filesystem::path(data_home) / "tenfold";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("there is nowhere to save: neither XDG_DATA_HOME nor HOME is set");
  return std::filesystem::path(home) / ".local/share/tenfold";
}

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  // The ids kept here open the player's account, so other users stay out.
  if (std::filesystem::create_directories(path_))
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  // O_CLOEXEC keeps the descriptor from programs started by the game, which could otherwise hold
  // the lock after it exits.
  lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock_ < 0) throw std::system_error(errno, std::generic_category(), "cannot write to " + path_.string());
  // Fails at once instead of waiting. The kernel drops the lock when the process dies, so a
  // leftover lock file blocks nobody.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws.
    close(lock_);
    throw std::runtime_error("another copy of the game is already using " + path_.string());
  }
}

DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::StableId(std::string_view name) const {
  constexpr size_t kDigits = 32;
  const std::filesystem::path file = path_ / "ids" / name;
  // A file with fewer than 32 characters counts as missing and is replaced.
  if (const auto kept = ReadFile(file); kept && kept->size() >= kDigits) return kept->substr(0, kDigits);
  std::random_device entropy;
  std::string id;
  while (id.size() < kDigits) id += fmt::format("{:08x}", entropy());
  ReplaceFile(file, id + '\n');
  return id;
}

}  // namespace tenfold
