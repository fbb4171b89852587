#pragma once

#include <optional>
#include <string>

namespace tenfold::server {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

/// A point in time on the server's local calendar. Days, weeks and months are numbered without a break across years.
class Moment {
 public:
  /// Without an offset the system's time zone places midnight.
  Moment(double seconds, std::optional<int> utcOffset);

  double Seconds() const { return seconds_; }  // since 1970 UTC
  int Day() const { return day_; }             // 0 is 1 January 1970

 private:
  double seconds_;
  int day_;
};

int WeekOf(int day);          // weeks begin on Monday
int MonthOf(int day);         // modulo 12, January is 0
int WeekdayOf(int day);       // Sunday is 0
std::string DateOf(int day);  // "2026-12-31"

}  // namespace tenfold::server
