#include "core/sheets/FairySheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void FairySheets::LoadFairy(std::string_view csv) {
  _FairyTable = ReadTable<Fairy>(
      "Fairy", csv, [](const SheetRow& row, Fairy& r) { row.Read(r._IDX, r._Time, r._Reward, r._LvUpCost); });
}

void FairySheets::LoadFairyAlbum(std::string_view csv) {
  _FairyAlbumTable = ReadTable<FairyAlbum>("FairyAlbum", csv, [](const SheetRow& row, FairyAlbum& r) {
    row.Read(r._IDX, r._Name, r._Description, r._RequirementType, r._RequirementValue, r._SkillAbillityType,
             r._SkillAbillityValue, r._SkillDescription);
  });
}

}  // namespace tenfold
