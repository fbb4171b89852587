#pragma once

#include <compare>
#include <optional>
#include <string>

namespace tenfold {

/// A moment on the calendar, in no particular time zone. The default is the earliest one, which stands for "no date".
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// The last midnight by the device's local calendar.
  static DateTime Today();
  /// Reads "2026-07-05", optionally followed by a time as in "2026-07-05 18:30:00".
  static std::optional<DateTime> TryParse(const std::string& text);

  bool IsValid() const;
  DateTime AddDays(int days) const;
  /// As in "2026-07-05 18:30".
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace tenfold
