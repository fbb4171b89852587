/*
 * Loads the newcomer boosts and keeps the last row's stage, the upper bound that IsNewBee tests.
 */
#include "core/sheets/NewcomerSheet.h"

#include "core/sheets/ReadTable.h"
#include "host/platform/Log.h"

namespace tenfold {

void NewcomerSheet::LoadStart_Stat(std::string_view _CSV) {
  constexpr int kHeaderLines = 2;
  const auto read = [](const SheetRow& row, Start_Stat& r) {
    row.Read(r._Stage, r._Rebirth, r._Level, r._AddAttack, r._AddDefense, r._AddHP);
  };
  _Start_StatTable = ReadTable<Start_Stat>("Start_Stat", _CSV, read, kHeaderLines);
  // An empty sheet makes this index -1, hence OrBlank instead of a plain lookup.
  _LastStage = _Start_StatTable.OrBlank(_Start_StatTable.Count() - 1)._Stage;
  LogInfo("제대로 불러왔습니다 {},{}", _Start_StatTable.Count() + kHeaderLines, _LastStage);
}

}  // namespace tenfold
