/*
 * Rolls an account's daily, weekly, monthly and event state forward when it is first seen on a
 * later day. TurnCalendar compares today's day number with the stored LastDay and runs a step for
 * each period whose boundary lies between them. A step runs once however many days were missed.
 * CalendarMembers derives the event dates from the same EventStart, so what is shown agrees with
 * what is cleared.
 */
#include "server/rules/Calendar.h"

#include <algorithm>

namespace tenfold::server {
namespace {

// Events follow one another from an account's first day on, so that nobody joins one as it is ending.
constexpr int kEventLengthDays = 7;

// The two enums number their periods differently, daily being 0 for goals and 1 for purchases. The
// values are stored in the database, so they must neither be renumbered nor exchanged.
enum class GoalCategory { Daily = 0, Weekly = 1 };
enum class PurchasePeriod { Daily = 1, Weekly = 2, Monthly = 3 };

void ClearGoals(Database& db, int account, GoalCategory category) {
  db.Run("DELETE FROM T_AchievementValue WHERE IDX = ? AND A_Category = ?", account, category);
  db.Run("DELETE FROM T_AchievementChecker WHERE IDX = ? AND A_Category = ?", account, category);
}

void ClearPurchases(Database& db, int account, PurchasePeriod period) {
  db.Run("UPDATE T_ResetItem SET RI_Value = 0 WHERE IDX = ? AND RI_Reset = ?", account, period);
}

void BeginDay(Context& context, int account) {
  Database& db = context.db;
  // Attendance counts from 0, so its highest value is one less than the month's number of days: 28
  // days give 27. A month without any gives 0 rather than -1.
  const int lastAttendance = std::max(0, context.catalog.attendanceDays[MonthOf(context.now.Day()) % 12] - 1);
  // Dungeon and Tower are set, not added to, so unused entries do not pile up.
  db.Run("UPDATE T_Player SET Dungeon = 3, Tower = 1, Attendance = min(Attendance + 1, ?) WHERE IDX = ?",
         lastAttendance, account);
  db.Run("DELETE FROM T_Dungeone WHERE IDX = ?", account);
  ClearGoals(db, account, GoalCategory::Daily);
  ClearPurchases(db, account, PurchasePeriod::Daily);
  // The game mails a payout for each daily package that is listed, so one stays listed on the day it reaches 0.
  db.Run("DELETE FROM T_StoreDaily WHERE IDX = ? AND SD_Cnt = 0", account);
  // Counts down after the delete above: a package at 1 becomes 0 and stays listed today, and goes
  // at the next new day.
  db.Run("UPDATE T_StoreDaily SET SD_Cnt = SD_Cnt - 1 WHERE IDX = ?", account);
}

void BeginWeek(Database& db, int account) {
  ClearGoals(db, account, GoalCategory::Weekly);
  ClearPurchases(db, account, PurchasePeriod::Weekly);
}

void BeginMonth(Database& db, int account) {
  db.Run("UPDATE T_Player SET Attendance = 0 WHERE IDX = ?", account);
  ClearPurchases(db, account, PurchasePeriod::Monthly);
}

void BeginEvent(Database& db, int account) {
  db.Run("DELETE FROM T_EventValue WHERE IDX = ?", account);
  db.Run("DELETE FROM T_EventCheck WHERE IDX = ?", account);
}

int EventStart(Database& db, int account, int day) {
  const int firstDay = *db.Int("SELECT FirstDay FROM T_Login WHERE IDX = ?", account);
  // Steps back to the first day of the current event. With first day 100 and day 117, 17 % 7 is 3,
  // so the event began on day 114. A day before the first one counts as the start itself.
  return day - std::max(0, day - firstDay) % kEventLengthDays;
}

}  // namespace

bool TurnCalendar(Context& context, int account) {
  Database& db = context.db;
  const int today = context.now.Day();
  const std::optional<int> lastDay = db.Int("SELECT LastDay FROM T_Login WHERE IDX = ?", account);
  if (lastDay && today <= *lastDay) return false;  // a clock that is set back repeats nothing

  db.Run("UPDATE T_Login SET LastDay = ? WHERE IDX = ?", today, account);
  // A first login has no earlier day to compare with, so it only records today and resets nothing.
  if (!lastDay) return true;
  BeginDay(context, account);
  if (WeekOf(today) != WeekOf(*lastDay)) BeginWeek(db, account);
  // Must follow BeginDay, which has just raised Attendance: the month's reset then sets it to 0.
  // The other way round, a new month would start at 1.
  if (MonthOf(today) != MonthOf(*lastDay)) BeginMonth(db, account);
  // True if the current event began after the last login. For an event that began on day 114, a
  // last day of 113 clears the old values and 115 keeps them. Absences longer than a whole event
  // are covered too.
  if (EventStart(db, account, today) > *lastDay) BeginEvent(db, account);
  return true;
}

Json CalendarMembers(Context& context) {
  const int today = context.now.Day();
  const int eventStart = EventStart(context.db, context.account, today);
  // For day 117 of an event begun on day 114, "EventDays" is 4 and the event ends with day 120.
  return {{"Week", WeekdayOf(today)},
          {"EventDays", today - eventStart + 1},
          {"EventEnd", DateOf(eventStart + kEventLengthDays - 1) + " 23:59:59"}};
}

Json Time(Context& context, const Request&) { return {{"Time", context.now.Seconds()}}; }

}  // namespace tenfold::server
