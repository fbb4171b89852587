#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

/// The line of JSON with which each playtest command ends.
class Report {
 public:
  /// Prints the lines, and counts them under that name. Any at all make the command fail.
  void Problems(std::string_view name, const std::vector<std::string>& lines);
  void Figure(std::string_view name, double value);
  void Text(std::string_view name, std::string_view value);
  void Names(std::string_view name, const std::vector<std::string>& values);

  /// Prints the line and returns the exit code.
  int Finish() const;

 private:
  std::vector<std::string> members_;
  bool failed_ = false;
};

/// This process's resident memory.
double ResidentMegabytes();

}  // namespace tenfold
