#include "core/sheets/GachaSheet.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void GachaSheet::LoadGacha(std::string_view csv) {
  constexpr int kPackageColumn = 1;
  ReadGroups(_GachaTable, "Gacha", csv, kPackageColumn, [](const SheetRow& row, Gacha& r) {
    row.Read(r._IDX, r._Package, r._RewardType, r._RewardID, r._RewardPercent);
  });
}

float GachaSheet::GetGachaPercentAll(int package) const {
  float all = 0;
  for (const Gacha& reward : _GachaTable.at(package)) all += static_cast<float>(reward._RewardPercent);
  return all;
}

float GachaSheet::GetGachaPercent(int package, int row, float all) const {
  return static_cast<float>(GetGacha(package, row)._RewardPercent * 100) / all;
}

}  // namespace tenfold
