/*
 * Loads the "Temple" sheet; the fields are listed in the order of its columns, so neither can
 * change alone.
 */
#include "core/sheets/TempleSheet.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void TempleSheet::LoadTemple(std::string_view _CSV) {
  _TempleTable = ReadTable<Temple>("Temple", _CSV, [](const SheetRow& row, Temple& r) {
    row.Read(r._IDX, r._R_IDX, r._Step, r._Donation, r._Condition, r._Damage, r._Effect, r._Voice);
  });
}

}  // namespace tenfold
