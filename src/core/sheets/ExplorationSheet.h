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
  static constexpr int kRewardTiers = 3;

  struct Exploration {
    int _IDX, _Name, _Description;
    int _Stage, _Race, _Awaken;  // what the trip requires; race -1 admits all
    double _Time;                // seconds
    int _RewardExp;
    std::array<int, kRewardTiers> _RewardGroup, _Percent;  // chances are per mille
    int _BonusGroup;
  };

  void LoadExploration(std::string_view csv);

  int GetExplorationCnt() const { return _ExplorationTable.Count(); }
  std::string GetExplorationName(int town) const { return TextOf(_ExplorationTable[town]._Name); }
  std::string GetExplorationDescription(int town) const { return TextOf(_ExplorationTable[town]._Description); }
  int GetExplorationStage(int town) const { return _ExplorationTable[town]._Stage; }
  int GetExplorationRace(int town) const { return _ExplorationTable[town]._Race; }
  int GetExplorationAwaken(int town) const { return _ExplorationTable[town]._Awaken; }
  double GetExplorationTime(int town) const { return _ExplorationTable[town]._Time; }
  int GetExplorationExp(int town) const { return _ExplorationTable[town]._RewardExp; }
  int GetExplorationGroup(int town, int tier) const { return _ExplorationTable[town]._RewardGroup.at(tier); }
  double GetExplorationPercent(int town, int tier) const { return _ExplorationTable[town]._Percent.at(tier); }
  int GetExplorationBonusGroup(int town) const { return _ExplorationTable[town]._BonusGroup; }

 private:
  Table<Exploration> _ExplorationTable;
};

}  // namespace tenfold
