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

  void LoadStart_Stat(std::string_view csv);

  bool IsLoadStartStat() const { return _Start_StatTable.Count() > 0; }
  bool IsNewBee(int stage, int rebirths) const {
    return IsLoadStartStat() && stage <= _LastStage && Row(stage)._Rebirth >= rebirths;
  }
  bool CanApplyStartStat(int stage, int rebirths, int level) const {
    return IsNewBee(stage, rebirths) && Row(stage)._Level >= level;
  }
  int GetStartStatRebirth(int stage) const { return Row(stage)._Rebirth; }
  int GetStartStatLevel(int stage) const { return Row(stage)._Level; }
  int GetStartStatAddAttack(int stage) const { return Row(stage)._AddAttack; }
  int GetStartStatAddDefense(int stage) const { return Row(stage)._AddDefense; }
  int GetStartStatAddHP(int stage) const { return Row(stage)._AddHP; }

 private:
  const Start_Stat& Row(int stage) const { return _Start_StatTable.OrBlank(IsLoadStartStat() ? stage - 1 : -1); }

  Table<Start_Stat> _Start_StatTable;
  int _LastStage = 0;
};

}  // namespace tenfold
