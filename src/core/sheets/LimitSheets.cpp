#include "core/sheets/LimitSheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void LimitSheets::LoadResetItem(std::string_view csv) {
  _ResetItemTable = ReadTable<ResetItem>("ResetItem", csv,
                                         [](const SheetRow& row, ResetItem& r) { row.Read(r._IDX, r._Max, r._Reset); });
}

void LimitSheets::LoadChargedItem(std::string_view csv) {
  _ChargedItemTable = ReadTable<ChargedItem>(
      "ChargedItem", csv, [](const SheetRow& row, ChargedItem& r) { row.Read(r._IDX, r._ChargeMax, r._ChargeTime); });
}

PurchaseLimitType LimitSheets::GetPurchaseLimitType(int counter) const {
  if (counter < 0 || GetResetItemReset(counter) < 0) return PurchaseLimitType::None;
  return static_cast<PurchaseLimitType>(GetResetItemReset(counter));
}

}  // namespace tenfold
