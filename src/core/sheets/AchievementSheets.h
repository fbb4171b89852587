#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

/// The four achievement sheets: the counted types, the daily and weekly goals, the permanent chains and the order in
/// which they are listed. A category is an AchieveType.
class AchievementSheets {
 public:
  struct Achievement {
    int _IDX;
  };
  struct Achieve_Period {
    int _IDX, _Name, _Description, _PeriodType;
    int _Type, _Value;              // the counted type and its target
    int _RewardType, _RewardValue;  // an item and its amount
  };
  struct Achieve_Permanent {
    int _IDX, _Name, _Description;
    bool _Start;  // the first link of a chain
    int _Next;    // -1 ends the chain
    int _Type, _Value;
    int _RewardType, _RewardValue;
  };
  struct Achievement_Order {
    int _IDX, _PeriodType, _AchievementNum;
  };

  void LoadAchievement_Type(std::string_view _CSV);
  void LoadAchievement_Order(std::string_view _CSV);
  void LoadAchievement_Period(std::string_view _CSV);
  void LoadAchievement(std::string_view _CSV);

  /// The number of counted types.
  int GetAchievementCnt() const { return _AchievementTable.Count(); }
  int GetAchievementOrderCnt(int _Type) const { return _Achievement_OrderTable.at(_Type).Count(); }
  int GetAchievementOrderNum(int _Type, int _Num) const {
    return _Achievement_OrderTable.at(_Type)[_Num]._AchievementNum;
  }

  int GetAchievePeriodCnt(int _PeriodType) const { return _Achieve_PeriodTable.at(_PeriodType).Count(); }
  /// The category's first goal of that counted type, or -1.
  int AchievePeriodHasType(int _PeriodType, int _Type) const;
  std::string GetAchievePeriodName(int _PeriodType, int _Num) const { return TextOf(Goal(_PeriodType, _Num)._Name); }
  std::string GetAchievePeriodDescription(int _PeriodType, int _Num) const {
    return TextOf(Goal(_PeriodType, _Num)._Description);
  }
  int GetAchievePeriodIDX(int _PeriodType, int _Num) const { return Goal(_PeriodType, _Num)._IDX; }
  int GetAchievePeriodType(int _PeriodType, int _Num) const { return Goal(_PeriodType, _Num)._Type; }
  int GetAchievePeriodValue(int _PeriodType, int _Num) const { return Goal(_PeriodType, _Num)._Value; }
  int GetAchievePeriodRewardType(int _PeriodType, int _Num) const { return Goal(_PeriodType, _Num)._RewardType; }
  int GetAchievePeriodRewardValue(int _PeriodType, int _Num) const { return Goal(_PeriodType, _Num)._RewardValue; }

  int GetAchievePermanentCnt() const { return _Achieve_PermanentTable.Count(); }
  int GetAchievePermanentStartCnt() const { return _Achieve_PermanentStartTable.Count(); }
  int GetAchievePermanatStart(int _Num) const { return _Achieve_PermanentStartTable[_Num]; }
  /// The first link of that counted type, or -1.
  int AchievePermanentHasType(int _Type) const;
  std::string GetAchievePermanatName(int _Num) const { return TextOf(_Achieve_PermanentTable[_Num]._Name); }
  std::string GetAchievePermanatDescription(int _Num) const {
    return TextOf(_Achieve_PermanentTable[_Num]._Description);
  }
  int GetAchievePermanentNext(int _Num) const { return _Achieve_PermanentTable[_Num]._Next; }
  int GetAchievePermanentType(int _Num) const { return _Achieve_PermanentTable[_Num]._Type; }
  int GetAchievePermanentValue(int _Num) const { return _Achieve_PermanentTable[_Num]._Value; }
  int GetAchievePermanentRewardType(int _Num) const { return _Achieve_PermanentTable[_Num]._RewardType; }
  int GetAchievePermanentRewardValue(int _Num) const { return _Achieve_PermanentTable[_Num]._RewardValue; }

 private:
  const Achieve_Period& Goal(int category, int goal) const { return _Achieve_PeriodTable.at(category)[goal]; }

  Table<Achievement> _AchievementTable;
  std::array<Table<Achievement_Order>, 3> _Achievement_OrderTable;
  std::array<Table<Achieve_Period>, 2> _Achieve_PeriodTable;
  Table<Achieve_Permanent> _Achieve_PermanentTable;
  Table<int> _Achieve_PermanentStartTable;
};

}  // namespace tenfold
