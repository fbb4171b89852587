/*
 * Keeps one row per town and serves its columns by row position once LoadExploration has filled
 * the table. Numbers come back in the units of the sheet. A reward tier is a group and a chance,
 * fetched by two calls with the same tier number.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

/// "Exploration": the towns to which heroes are sent, what each demands and what a trip yields.
class ExplorationSheet {
 public:
  // Sizes both tier arrays, so changing it calls for a sheet with matching columns.
  static constexpr int kRewardTiers = 3;

  struct Exploration {
    int _IDX, _Name, _Description;
    int _Stage, _Race, _Awaken;  // what the trip requires; race -1 admits all
    double _Time;                // seconds
    int _RewardExp;
    // Entry n of either array belongs to tier n.
    std::array<int, kRewardTiers> _RewardGroup, _Percent;  // chances are per mille
    int _BonusGroup;
  };

  void LoadExploration(std::string_view _CSV);

  int GetExplorationCnt() const { return _ExplorationTable.Count(); }
  std::string GetExplorationName(int _Num) const { return TextOf(_ExplorationTable[_Num]._Name); }
  std::string GetExplorationDescription(int _Num) const { return TextOf(_ExplorationTable[_Num]._Description); }
  int GetExplorationStage(int _Num) const { return _ExplorationTable[_Num]._Stage; }
  int GetExplorationRace(int _Num) const { return _ExplorationTable[_Num]._Race; }
  int GetExplorationAwaken(int _Num) const { return _ExplorationTable[_Num]._Awaken; }
  double GetExplorationTime(int _Num) const { return _ExplorationTable[_Num]._Time; }
  int GetExplorationExp(int _Num) const { return _ExplorationTable[_Num]._RewardExp; }
  // A tier outside 0 to 2 makes at() throw.
  int GetExplorationGroup(int _Num, int _Per) const { return _ExplorationTable[_Num]._RewardGroup.at(_Per); }
  // Still per mille in spite of the return type: 250 comes back as 250.0 and means a quarter.
  double GetExplorationPercent(int _Num, int _Per) const { return _ExplorationTable[_Num]._Percent.at(_Per); }
  int GetExplorationBonusGroup(int _Num) const { return _ExplorationTable[_Num]._BonusGroup; }

 private:
  Table<Exploration> _ExplorationTable;
};

}  // namespace tenfold
