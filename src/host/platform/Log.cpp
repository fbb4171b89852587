/*
 * Prints log lines to stderr and hands error lines to the living captures as well. A LogCapture
 * enters its own address in a shared list when constructed and takes it out when destroyed.
 */
#include "host/platform/Log.h"

#include <atomic>
#include <mutex>

namespace tenfold {
namespace {

std::atomic<bool> verbose_log = false;
// Guards the list and also the errors_ of every capture in it, since any thread may log while
// another reads.
std::mutex captures_mutex;
std::vector<LogCapture*> captures;

}  // namespace

void SetVerboseLog(bool verbose) { verbose_log = verbose; }

void LogInfoLine(const std::string& line) {
  if (verbose_log) fmt::print(stderr, "info: {}\n", line);
}

void LogErrorLine(const std::string& line) {
  fmt::print(stderr, "error: {}\n", line);
  const std::lock_guard lock(captures_mutex);
  for (LogCapture* capture : captures) capture->errors_.push_back(line);
}

LogCapture::LogCapture() {
  const std::lock_guard lock(captures_mutex);
  captures.push_back(this);
}

LogCapture::~LogCapture() {
  const std::lock_guard lock(captures_mutex);
  std::erase(captures, this);
}

std::vector<std::string> LogCapture::Errors() const {
  const std::lock_guard lock(captures_mutex);
  return errors_;
}

std::vector<std::string> LogCapture::TakeErrors() {
  const std::lock_guard lock(captures_mutex);
  return std::exchange(errors_, {});
}

}  // namespace tenfold
