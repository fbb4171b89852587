/*
 * Reads the event goals into one table and the attendance rewards into one table per month, and
 * answers counts and positions of goals by scanning the rows.
 */
#include "core/sheets/EventSheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void EventSheets::LoadEvent(std::string_view _CSV) {
  // The sizes of the player's event records, whatever the rows use.
  constexpr int kDailyTypes = 10;
  constexpr int kAchievementTypes = 30;
  _EventTable = ReadTable<EventTable>("Event", _CSV, [](const SheetRow& row, EventTable& r) {
    row.Read(r._IDX, r._Name, r._Description, r._DailyType, r._AchievementType, r._AchievementValue, r._RewardType,
             r._RewardIDX, r._RewardCount);
  });
  // Both counts read 0 until the sheet has been loaded.
  _EventDailyTypeCount = kDailyTypes;
  _EventAchivementTypeCount = kAchievementTypes;
}

void EventSheets::LoadAttendance(std::string_view _CSV) {
  // Counted from 0, so this is the second column, the one that fills _Month.
  constexpr int kMonthColumn = 1;
  ReadGroups(_AttendanceTable, "Attendance", _CSV, kMonthColumn, [](const SheetRow& row, Attendance& r) {
    row.Read(r._IDX, r._Month, r._RewardType, r._RewardIDX, r._RewardCount);
  });
}

int EventSheets::GetEventCount(int _DailyType) const {
  return _EventTable.Count([=](const EventTable& goal) { return goal._DailyType == _DailyType; });
}

int EventSheets::GetEventCount(int _DailyType, int _AchivementType) const {
  return _EventTable.Count([=](const EventTable& goal) {
    return goal._DailyType == _DailyType && goal._AchievementType == _AchivementType;
  });
}

int EventSheets::GetEventIDX(int _DailyType, int _Num) const {
  // Only goals of the wanted day reach the decrement, because && stops at the others. With _Num 1,
  // the day's first goal tests 1 and leaves 0, and the second one matches. The reference is to the
  // method's own copy, so the caller's number stays as it was.
  return _EventTable.Find([&](const EventTable& goal) { return goal._DailyType == _DailyType && _Num-- == 0; });
}

}  // namespace tenfold
