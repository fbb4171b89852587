/*
 * Fills the two fairy tables from their sheets, each load replacing the earlier rows.
 */
#include "core/sheets/FairySheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void FairySheets::LoadFairy(std::string_view _CSV) {
  // Levels are looked up by row position, so the rows must run upwards from level 0 without gaps.
  _FairyTable = ReadTable<Fairy>(
      "Fairy", _CSV, [](const SheetRow& row, Fairy& r) { row.Read(r._IDX, r._Time, r._Reward, r._LvUpCost); });
}

void FairySheets::LoadFairyAlbum(std::string_view _CSV) {
  _FairyAlbumTable = ReadTable<FairyAlbum>("FairyAlbum", _CSV, [](const SheetRow& row, FairyAlbum& r) {
    row.Read(r._IDX, r._Name, r._Description, r._RequirementType, r._RequirementValue, r._SkillAbillityType,
             r._SkillAbillityValue, r._SkillDescription);
  });
}

}  // namespace tenfold
