#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

namespace tenfold {

// Info lines are dropped unless this is switched on.
void SetVerboseLog(bool verbose);

void LogInfoLine(const std::string& line);
void LogErrorLine(const std::string& line);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  LogInfoLine(fmt::format(format, std::forward<Args>(args)...));
}

// For faults of the program or its content: tests fail on every such line.
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  LogErrorLine(fmt::format(format, std::forward<Args>(args)...));
}

// Collects the error lines logged while it lives. They are still printed, and every living capture gets them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Errors() const;
  // Hands the lines over and forgets them, for a caller that expected them.
  std::vector<std::string> TakeErrors();

 private:
  friend void LogErrorLine(const std::string& line);
  std::vector<std::string> errors_;
};

}  // namespace tenfold
