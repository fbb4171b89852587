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

  void LoadAchievement_Type(std::string_view csv);
  void LoadAchievement_Order(std::string_view csv);
  void LoadAchievement_Period(std::string_view csv);
  void LoadAchievement(std::string_view csv);

  /// The number of counted types.
  int GetAchievementCnt() const { return _AchievementTable.Count(); }
  int GetAchievementOrderCnt(int category) const { return _Achievement_OrderTable.at(category).Count(); }
  int GetAchievementOrderNum(int category, int goal) const {
    return _Achievement_OrderTable.at(category)[goal]._AchievementNum;
  }

  int GetAchievePeriodCnt(int category) const { return _Achieve_PeriodTable.at(category).Count(); }
  /// The category's first goal of that counted type, or -1.
  int AchievePeriodHasType(int category, int type) const;
  std::string GetAchievePeriodName(int category, int goal) const { return TextOf(Goal(category, goal)._Name); }
  std::string GetAchievePeriodDescription(int category, int goal) const {
    return TextOf(Goal(category, goal)._Description);
  }
  int GetAchievePeriodIDX(int category, int goal) const { return Goal(category, goal)._IDX; }
  int GetAchievePeriodType(int category, int goal) const { return Goal(category, goal)._Type; }
  int GetAchievePeriodValue(int category, int goal) const { return Goal(category, goal)._Value; }
  int GetAchievePeriodRewardType(int category, int goal) const { return Goal(category, goal)._RewardType; }
  int GetAchievePeriodRewardValue(int category, int goal) const { return Goal(category, goal)._RewardValue; }

  int GetAchievePermanentCnt() const { return _Achieve_PermanentTable.Count(); }
  int GetAchievePermanentStartCnt() const { return _Achieve_PermanentStartTable.Count(); }
  int GetAchievePermanatStart(int chain) const { return _Achieve_PermanentStartTable[chain]; }
  /// The first link of that counted type, or -1.
  int AchievePermanentHasType(int type) const;
  std::string GetAchievePermanatName(int link) const { return TextOf(_Achieve_PermanentTable[link]._Name); }
  std::string GetAchievePermanatDescription(int link) const {
    return TextOf(_Achieve_PermanentTable[link]._Description);
  }
  int GetAchievePermanentNext(int link) const { return _Achieve_PermanentTable[link]._Next; }
  int GetAchievePermanentType(int link) const { return _Achieve_PermanentTable[link]._Type; }
  int GetAchievePermanentValue(int link) const { return _Achieve_PermanentTable[link]._Value; }
  int GetAchievePermanentRewardType(int link) const { return _Achieve_PermanentTable[link]._RewardType; }
  int GetAchievePermanentRewardValue(int link) const { return _Achieve_PermanentTable[link]._RewardValue; }

 private:
  const Achieve_Period& Goal(int category, int goal) const { return _Achieve_PeriodTable.at(category)[goal]; }

  Table<Achievement> _AchievementTable;
  std::array<Table<Achievement_Order>, 3> _Achievement_OrderTable;
  std::array<Table<Achieve_Period>, 2> _Achieve_PeriodTable;
  Table<Achieve_Permanent> _Achieve_PermanentTable;
  Table<int> _Achieve_PermanentStartTable;
};

}  // namespace tenfold
