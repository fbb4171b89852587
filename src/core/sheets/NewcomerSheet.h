#pragma once

#include <string_view>

#include "core/sheets/Table.h"

namespace tenfold {

/// "Start_Stat": the extra stats of a new player's heroes on the early stages. Addressed by stage number, from 1.
class NewcomerSheet {
 public:
  struct Start_Stat {
    int _Stage = -1;
    int _Rebirth = -1, _Level = -1;  // the highest rebirth count and hero level that are still boosted
    int _AddAttack = -1, _AddDefense = -1, _AddHP = -1;
  };

  void LoadStart_Stat(std::string_view _CSV);

  bool IsLoadStartStat() const { return _Start_StatTable.Count() > 0; }
  bool IsNewBee(int _Stage, int _Rebirth) const {
    return IsLoadStartStat() && _Stage <= _LastStage && Row(_Stage)._Rebirth >= _Rebirth;
  }
  bool CanApplyStartStat(int _Stage, int _Rebirth, int _Level) const {
    return IsNewBee(_Stage, _Rebirth) && Row(_Stage)._Level >= _Level;
  }
  int GetStartStatRebirth(int _Stage) const { return Row(_Stage)._Rebirth; }
  int GetStartStatLevel(int _Stage) const { return Row(_Stage)._Level; }
  int GetStartStatAddAttack(int _Stage) const { return Row(_Stage)._AddAttack; }
  int GetStartStatAddDefense(int _Stage) const { return Row(_Stage)._AddDefense; }
  int GetStartStatAddHP(int _Stage) const { return Row(_Stage)._AddHP; }

 private:
  const Start_Stat& Row(int stage) const { return _Start_StatTable.OrBlank(IsLoadStartStat() ? stage - 1 : -1); }

  Table<Start_Stat> _Start_StatTable;
  int _LastStage = 0;
};

}  // namespace tenfold
