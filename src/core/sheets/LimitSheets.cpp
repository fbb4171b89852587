/*
 * Reads both limit sheets and turns a reset row into a purchase limit.
 */
#include "core/sheets/LimitSheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void LimitSheets::LoadResetItem(std::string_view _CSV) {
  ReadInto(_ResetItemTable, "ResetItem", _CSV,
           [](const SheetRow& row, ResetItem& r) { row.Read(r._IDX, r._Max, r._Reset); });
}

void LimitSheets::LoadChargedItem(std::string_view _CSV) {
  ReadInto(_ChargedItemTable, "ChargedItem", _CSV,
           [](const SheetRow& row, ChargedItem& r) { row.Read(r._IDX, r._ChargeMax, r._ChargeTime); });
}

PurchaseLimitType LimitSheets::GetPurchaseLimitType(int _RI_IDX) const {
  // A negative index means no limit and has to be tested before it reaches the table; a negative
  // reset value in the row means the same.
  if (_RI_IDX < 0 || GetResetItemReset(_RI_IDX) < 0) return PurchaseLimitType::None;
  return static_cast<PurchaseLimitType>(GetResetItemReset(_RI_IDX));
}

}  // namespace tenfold
