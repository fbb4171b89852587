#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

/// "Event" and "Attendance": the goals of the limited-time event, and the login rewards of each calendar month.
class EventSheets {
 public:
  /// The defaults are what the guarded getters answer for a negative row.
  struct EventTable {
    int _IDX = -1, _Name = -1, _Description = -1;
    int _DailyType = -1;  // the event's day; 0 holds the final reward
    int _AchievementType = -1, _AchievementValue = 0;
    int _RewardType = -1, _RewardIDX = -1, _RewardCount = 0;
  };
  struct Attendance {
    int _IDX, _Month;
    int _RewardType, _RewardIDX, _RewardCount;
  };

  void LoadEvent(std::string_view _CSV);
  void LoadAttendance(std::string_view _CSV);

  int GetEventDailyTypeCount() const { return _EventDailyTypeCount; }
  int GetEventAchievementCount() const { return _EventAchivementTypeCount; }
  int GetEventCount() const { return _EventTable.Count(); }
  int GetEventCount(int _DailyType) const;
  int GetEventCount(int _DailyType, int _AchivementType) const;
  /// The row of a day's n-th goal, or -1.
  int GetEventIDX(int _DailyType, int _Num) const;
  std::string GetEventName(int _IDX) const { return TextOf(_EventTable[_IDX]._Name); }
  std::string GetEventDescription(int _IDX) const { return TextOf(_EventTable[_IDX]._Description); }
  int GetEventDailyType(int _IDX) const { return _EventTable[_IDX]._DailyType; }
  int GetEventAchivementType(int _IDX) const { return _EventTable.OrBlank(_IDX)._AchievementType; }
  int GetEventAchivementValue(int _IDX) const { return _EventTable.OrBlank(_IDX)._AchievementValue; }
  int GetEventRewardType(int _IDX) const { return _EventTable.OrBlank(_IDX)._RewardType; }
  int GetEventRewardIDX(int _IDX) const { return _EventTable[_IDX]._RewardIDX; }
  int GetEventRewardCount(int _IDX) const { return _EventTable[_IDX]._RewardCount; }

  /// A month's rewards by attendance day; January is 0.
  const Table<Attendance>& GetAttendanceMonth(int month) const { return _AttendanceTable.at(month); }

 private:
  Table<EventTable> _EventTable;
  int _EventDailyTypeCount = 0;
  int _EventAchivementTypeCount = 0;
  std::array<Table<Attendance>, 12> _AttendanceTable;
};

}  // namespace tenfold
