/*
 * Prints problems as they are handed in, but keeps figures, texts and names as finished JSON
 * members until the end, when they are joined into one line.
 */
#include "playtest/Report.h"

#include <fmt/ranges.h>
#include <unistd.h>

#include <fstream>

namespace tenfold {

void Report::Problems(std::string_view name, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) fmt::print("{}: {}\n", name, line);
  Figure(name, static_cast<double>(lines.size()));
  failed_ |= !lines.empty();
}

// The name is quoted and escaped. The value keeps six significant digits, so 1234567 prints as
// 1.23457e+06.
void Report::Figure(std::string_view name, double value) { members_.push_back(fmt::format("{:?}: {:g}", name, value)); }

void Report::Text(std::string_view name, std::string_view value) {
  members_.push_back(fmt::format("{:?}: {:?}", name, value));
}

void Report::Names(std::string_view name, const std::vector<std::string>& values) {
  members_.push_back(fmt::format("{:?}: {}", name, values));
}

int Report::Finish() const {
  fmt::print("{{{}}}\n", fmt::join(members_, ", "));
  return failed_ ? 1 : 0;
}

double ResidentMegabytes() {
  double total = 0;
  double resident = 0;
  // The first two numbers count pages: 512 resident pages of 4096 bytes make 2 megabytes. If the
  // file cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * getpagesize() / (1 << 20);
}

}  // namespace tenfold
