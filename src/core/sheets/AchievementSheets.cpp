/*
 * Loads the achievement sheets into tables, of which the goals and the listing order are split by
 * category, and searches them by counted type. The getters read these tables directly, so each
 * sheet has to be loaded before it is asked for.
 */
#include "core/sheets/AchievementSheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void AchievementSheets::LoadAchievement_Type(std::string_view _CSV) {
  _AchievementTable =
      ReadTable<Achievement>("Achievement_Type", _CSV, [](const SheetRow& row, Achievement& r) { row.Read(r._IDX); });
}

void AchievementSheets::LoadAchievement_Order(std::string_view _CSV) {
  // Columns count from 0; this is the one read into _PeriodType, which stands fourth in the period
  // sheet below.
  constexpr int kCategoryColumn = 1;
  ReadGroups(_Achievement_OrderTable, "Achievement_Order", _CSV, kCategoryColumn,
             [](const SheetRow& row, Achievement_Order& r) { row.Read(r._IDX, r._PeriodType, r._AchievementNum); });
}

void AchievementSheets::LoadAchievement_Period(std::string_view _CSV) {
  constexpr int kCategoryColumn = 3;
  ReadGroups(
      _Achieve_PeriodTable, "Achievement_Period", _CSV, kCategoryColumn, [](const SheetRow& row, Achieve_Period& r) {
        row.Read(r._IDX, r._Name, r._Description, r._PeriodType, r._Type, r._Value, r._RewardType, r._RewardValue);
      });
}

void AchievementSheets::LoadAchievement(std::string_view _CSV) {
  _Achieve_PermanentTable =
      ReadTable<Achieve_Permanent>("Achievement", _CSV, [](const SheetRow& row, Achieve_Permanent& r) {
        row.Read(r._IDX, r._Name, r._Description, r._Start, r._Next, r._Type, r._Value, r._RewardType, r._RewardValue);
      });
  // Emptied first, so loading the sheet again does not list a chain twice.
  _Achieve_PermanentStartTable = {};
  for (const Achieve_Permanent& link : _Achieve_PermanentTable) {
    // Keeps the link's _IDX, not its row position.
    if (link._Start) _Achieve_PermanentStartTable.Add(link._IDX);
  }
}

int AchievementSheets::AchievePeriodHasType(int _PeriodType, int _Type) const {
  // Only categories 0 and 1 have goals; at() throws for others. The search stops at the first
  // match.
  return _Achieve_PeriodTable.at(_PeriodType).Find([=](const Achieve_Period& goal) { return goal._Type == _Type; });
}

int AchievementSheets::AchievePermanentHasType(int _Type) const {
  return _Achieve_PermanentTable.Find([=](const Achieve_Permanent& link) { return link._Type == _Type; });
}

}  // namespace tenfold
