/*
 * Reads, checks, shifts and prints calendar dates, leaving month lengths and leap years to
 * std::chrono.
 */
#include "core/types/DateTime.h"

#include <chrono>
#include <cstdio>

#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Service.h"

namespace tenfold {
namespace {

std::chrono::year_month_day CalendarDay(const DateTime& date) {
  return std::chrono::year(date.year) / date.month / date.day;
}

bool Within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

DateTime DateTime::Today() {
  const LocalTime now = Service<WallClock>().Local();
  return {now.year, now.month, now.day};
}

std::optional<DateTime> DateTime::TryParse(const std::string& text) {
  DateTime date;
  // The separator is skipped and not counted, so "2024-05-01" gives 3 fields and "2024-05-01
  // 12:30" gives 5.
  const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d%*[ T]%2d:%2d:%2d", &date.year, &date.month, &date.day,
                                 &date.hour, &date.minute, &date.second);
  // A date without a time is enough; the fields not read keep their defaults.
  return fields >= 3 && date.IsValid() ? std::optional(date) : std::nullopt;
}

bool DateTime::IsValid() const {
  // The ranges are tested first, so that CalendarDay gets only plausible numbers; ok() then
  // refuses days such as 30 February.
  return Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) && CalendarDay(*this).ok() &&
         Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
}

DateTime DateTime::AddDays(int days) const {
  // Counting in days carries over months and years: 2023-02-28 plus 1 is 2023-03-01. Negative
  // counts go back.
  const std::chrono::year_month_day moved = std::chrono::sys_days(CalendarDay(*this)) + std::chrono::days(days);
  // Copied so that the time of day is kept.
  DateTime result = *this;
  result.year = static_cast<int>(moved.year());
  result.month = static_cast<int>(static_cast<unsigned>(moved.month()));
  result.day = static_cast<int>(static_cast<unsigned>(moved.day()));
  return result;
}

// Seconds are left out, so parsing the result does not bring them back.
std::string DateTime::ToString() const {
  return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}", year, month, day, hour, minute);
}

}  // namespace tenfold
