/*
 * Loads the store's sheets and finds offers by product id. Both store loaders empty their tables
 * first and then drop the rows that IsOffered refuses, so the store class has to be set before
 * them.
 */
#include "core/sheets/StoreSheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void StoreSheets::LoadStore_Normal(std::string_view _CSV) {
  // Counting from 0, this is the column of _StoreTab, the fourth field read below; the two have to
  // move together.
  constexpr int kTabColumn = 3;
  for (Table<Store_Normal>& tab : _Store_NormalTable) tab = {};
  for (const SheetRow& row : SheetReader("Store_Normal", _CSV)) {
    Store_Normal r;
    row.Read(r._IDX, r._Name, r._Description, r._StoreTab, r._VIP, r._PriceIDX, r._PriceValue, r._DiscountPercent,
             r._PackageID, r._ProductID, r._RI_IDX, r._CI_IDX, r._TextureIDX, r._BuyTextIDX, r._Up);
    // A dropped row takes up no position, so positions in a tab can differ from those in the
    // sheet.
    if (IsOffered(r._VIP)) GroupOf(_Store_NormalTable, row, kTabColumn).Add(r);
  }
}

void StoreSheets::LoadStore_Daily(std::string_view _CSV) {
  _Store_DailyTable = {};
  for (const SheetRow& row : SheetReader("Store_Daily", _CSV)) {
    // The braces zero the numbers, as this record has no defaults of its own.
    Store_Daily r{};
    row.Read(r._IDX, r._Name, r._Description, r._VIP, r._PriceIDX, r._PriceValue, r._DiscountPercent, r._PackageID,
             r._ProductID, r._DailyCount, r._TextureIDX, r._BuyTextIDX);
    if (IsOffered(r._VIP)) _Store_DailyTable.Add(r);
  }
}

void StoreSheets::LoadPackage(std::string_view _CSV) {
  ReadInto(_PackageTable, "Package", _CSV, [](const SheetRow& row, Package& r) {
    int column = row.ReadFrom(0, r._IDX);
    column = ReadSlots(row, column, r._ProductType, r._ProductID, r._ProductValue);
    ReadSlots(row, column, r._DailyProductType, r._DailyProductID, r._DailyProductValue);
  });
}

const StoreSheets::Store_Normal& StoreSheets::Offer(std::string_view product) const {
  // Static, so that the returned reference stays valid after the call.
  static const Store_Normal unknown;
  const Store_Normal* found = &unknown;
  for (const Table<Store_Normal>& tab : _Store_NormalTable) {
    for (const Store_Normal& offer : tab) {
      // The search goes on after a match, so a later tab wins over an earlier one.
      if (offer._ProductID == product) found = &offer;
    }
  }
  return *found;
}

int StoreSheets::DailyRow(std::string_view product) const {
  return _Store_DailyTable.Find([=](const Store_Daily& offer) { return offer._ProductID == product; });
}

}  // namespace tenfold
