/*
 * Sorts the exchanger's goods by tab and list, and replaces the old ones only when every row has
 * been read.
 */
#include "core/sheets/SecretStoreSheet.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void SecretStoreSheet::LoadSecret_Store(std::string_view _CSV) {
  constexpr int kTabColumn = 2;
  constexpr int kListColumn = 10;
  decltype(_Secret_StoreTable) tabs;
  for (const SheetRow& row : SheetReader("Secret_Store", _CSV)) {
    Secret_Store r{};
    row.Read(r._IDX, r._Name, r._StoreTab, r._PriceIDX, r._PriceValue, r._DiscountPercent, r._ProductSort,
             r._ProductType, r._ProductID, r._ProductCount, r._PhacaseLimit, r._CountLimit, r._SelectPercent);
    // A row without a positive weight is dropped before its tab and list are checked, fixed offers
    // included.
    if (r._SelectPercent > 0) GroupOf(GroupOf(tabs, row, kTabColumn), row, kListColumn).Add(r, r._SelectPercent);
  }
  _Secret_StoreTable = std::move(tabs);
}

}  // namespace tenfold
