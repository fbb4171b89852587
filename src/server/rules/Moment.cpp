/*
 * Turns a time in seconds into a local day number, and day numbers into weeks, months, weekdays
 * and dates. The calendar functions take only the day, so the time zone matters in the constructor
 * alone.
 */
#include "server/rules/Moment.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace tenfold::server {
namespace {

// Gives the offset in force at that very moment, so daylight saving time is taken into account.
int SystemUtcOffset(double seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  return static_cast<int>(local.tm_gmtoff);
}

std::chrono::sys_days ToDays(int day) { return std::chrono::sys_days(std::chrono::days(day)); }

}  // namespace

// The floor keeps times before 1970 on the right day: at offset 0, second -1 falls on day -1,
// where a plain cast would give 0.
Moment::Moment(double seconds, std::optional<int> utcOffset)
    : seconds_(seconds),
      day_(static_cast<int>(
          std::floor((seconds + (utcOffset ? *utcOffset : SystemUtcOffset(seconds))) / kSecondsPerDay))) {}

int WeekOf(int day) {
  constexpr int kDaysSinceMonday = 3;  // day 0 was a Thursday
  // Sunday, day 3, gives 6 / 7 = 0, and Monday, day 4, gives 7 / 7 = 1.
  return (day + kDaysSinceMonday) / 7;
}

int MonthOf(int day) {
  const std::chrono::year_month_day date(ToDays(day));
  // December 2026 gives 2026 * 12 + 11 = 24323, and January 2027 gives 24324.
  return static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month())) - 1;
}

int WeekdayOf(int day) { return static_cast<int>(std::chrono::weekday(ToDays(day)).c_encoding()); }

std::string DateOf(int day) {
  const std::chrono::year_month_day date(ToDays(day));
  return fmt::format("{}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

}  // namespace tenfold::server
