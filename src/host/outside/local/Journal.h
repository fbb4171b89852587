#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/outside/Reporting.h"

namespace tenfold {

// The file that reports go to, a line of JSON each. When it is full it replaces NAME.old and starts again.
class Journal {
 public:
  static constexpr std::uintmax_t kFullBytes = 256 * 1024;

  // A parameter that holds one of the private ids is left out.
  Journal(std::filesystem::path file, std::vector<std::string> privateIds)
      : file_(std::move(file)), privateIds_(std::move(privateIds)) {}

  void Write(const std::string& service, const std::string& event, const EventParameters& parameters = {}) const;

 private:
  bool IsPrivate(const std::string& text) const;

  std::filesystem::path file_;
  std::vector<std::string> privateIds_;
};

}  // namespace tenfold
