/*
 * Splits moments into calendar parts and reads the system's time and zone.
 */
#include "host/runtime/Clock.h"

#include <chrono>
#include <ctime>

namespace tenfold {

LocalTime WallClock::Local(double moment) const {
  // Shifting first and then splitting as UTC makes ZoneOffset the sole source of the zone: moment
  // 0 with an offset of 3600 reads 01:00.
  const auto shifted = static_cast<std::time_t>(moment) + ZoneOffset(moment);
  std::tm parts{};
  gmtime_r(&shifted, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

double SystemClock::Now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::ZoneOffset(double moment) const {
  const auto seconds = static_cast<std::time_t>(moment);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return static_cast<int>(parts.tm_gmtoff);
}

}  // namespace tenfold
