/*
 * Loads the towns in three steps, since the reward tiers take up several columns in the middle of
 * a row.
 */
#include "core/sheets/ExplorationSheet.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void ExplorationSheet::LoadExploration(std::string_view _CSV) {
  _ExplorationTable = ReadTable<Exploration>("Exploration", _CSV, [](const SheetRow& row, Exploration& r) {
    int column = row.ReadFrom(0, r._IDX, r._Name, r._Description, r._Stage, r._Race, r._Awaken, r._Time, r._RewardExp);
    // Each step returns the column at which the next one starts, so their order must follow the
    // sheet.
    column = ReadSlots(row, column, r._RewardGroup, r._Percent);
    row.ReadFrom(column, r._BonusGroup);
  });
}

}  // namespace tenfold
