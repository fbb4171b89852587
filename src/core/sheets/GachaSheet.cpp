/*
 * Sorts the gacha rows into one table per package and turns their weights into percentages.
 */
#include "core/sheets/GachaSheet.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void GachaSheet::LoadGacha(std::string_view _CSV) {
  constexpr int kPackageColumn = 1;
  ReadGroups(_GachaTable, "Gacha", _CSV, kPackageColumn, [](const SheetRow& row, Gacha& r) {
    row.Read(r._IDX, r._Package, r._RewardType, r._RewardID, r._RewardPercent);
  });
}

float GachaSheet::GetGachaPercentAll(int _Package) const {
  float all = 0;
  for (const Gacha& reward : _GachaTable.at(_Package)) all += static_cast<float>(reward._RewardPercent);
  return all;
}

// _All is the package's sum from GetGachaPercentAll, which a caller can work out once for all
// rows; it must not be 0. A weight of 30 out of 120 gives 3000 / 120 = 25.
float GachaSheet::GetGachaPercent(int _Package, int _Num, float _All) const {
  return static_cast<float>(GetGacha(_Package, _Num)._RewardPercent * 100) / _All;
}

}  // namespace tenfold
