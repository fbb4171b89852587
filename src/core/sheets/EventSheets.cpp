#include "core/sheets/EventSheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void EventSheets::LoadEvent(std::string_view csv) {
  // The sizes of the player's event records, whatever the rows use.
  constexpr int kDailyTypes = 10;
  constexpr int kAchievementTypes = 30;
  _EventTable = ReadTable<EventTable>("Event", csv, [](const SheetRow& row, EventTable& r) {
    row.Read(r._IDX, r._Name, r._Description, r._DailyType, r._AchievementType, r._AchievementValue, r._RewardType,
             r._RewardIDX, r._RewardCount);
  });
  _EventDailyTypeCount = kDailyTypes;
  _EventAchivementTypeCount = kAchievementTypes;
}

void EventSheets::LoadAttendance(std::string_view csv) {
  constexpr int kMonthColumn = 1;
  ReadGroups(_AttendanceTable, "Attendance", csv, kMonthColumn, [](const SheetRow& row, Attendance& r) {
    row.Read(r._IDX, r._Month, r._RewardType, r._RewardIDX, r._RewardCount);
  });
}

int EventSheets::GetEventCount(int day) const {
  return _EventTable.Count([=](const EventTable& goal) { return goal._DailyType == day; });
}

int EventSheets::GetEventCount(int day, int type) const {
  return _EventTable.Count(
      [=](const EventTable& goal) { return goal._DailyType == day && goal._AchievementType == type; });
}

int EventSheets::GetEventIDX(int day, int nth) const {
  return _EventTable.Find([&](const EventTable& goal) { return goal._DailyType == day && nth-- == 0; });
}

}  // namespace tenfold
