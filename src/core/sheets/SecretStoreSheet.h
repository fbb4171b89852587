#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

/// "Secret_Store": the exchanger's goods. Each tab has two lists: 0 the fixed offers, 1 the candidates for the rolled
/// slots, each as often as its weight.
class SecretStoreSheet {
 public:
  struct Secret_Store {
    int _IDX, _Name, _StoreTab;
    int _PriceIDX, _PriceValue, _DiscountPercent;
    int _ProductSort, _ProductType, _ProductID, _ProductCount;
    int _PhacaseLimit;   // the list
    int _CountLimit;     // purchases of a rolled slot
    int _SelectPercent;  // the weight
  };

  void LoadSecret_Store(std::string_view csv);

  int GetSecret_StoreTab() const { return kTabs; }
  int GetSecret_StoreCnt(int tab) const { return _Secret_StoreTable.at(tab)[kFixed].Count(); }
  int GetSecret_StoreCandidateCnt(int tab) const { return _Secret_StoreTable.at(tab)[kRolled].Count(); }
  int GetSecret_StoreCount(int tab, int candidate) const { return Entry(tab, kRolled, candidate)._CountLimit; }
  std::string GetSecret_StoreName(int tab, int list, int entry) const { return TextOf(Entry(tab, list, entry)._Name); }
  int GetSecret_StoreProductSort(int tab, int list, int entry) const { return Entry(tab, list, entry)._ProductSort; }
  int GetSecret_StoreProductType(int tab, int list, int entry) const { return Entry(tab, list, entry)._ProductType; }
  int GetSecret_StoreProductID(int tab, int list, int entry) const { return Entry(tab, list, entry)._ProductID; }
  int GetSecret_StoreProductCount(int tab, int list, int entry) const { return Entry(tab, list, entry)._ProductCount; }
  int GetSecret_StorePriceIDX(int tab, int list, int entry) const { return Entry(tab, list, entry)._PriceIDX; }
  int GetSecret_StorePriceValue(int tab, int list, int entry) const { return Entry(tab, list, entry)._PriceValue; }

 private:
  static constexpr int kTabs = 1;
  enum List { kFixed, kRolled, kLists };

  const Secret_Store& Entry(int tab, int list, int entry) const { return _Secret_StoreTable.at(tab).at(list)[entry]; }

  std::array<std::array<Table<Secret_Store>, kLists>, kTabs> _Secret_StoreTable;
};

}  // namespace tenfold
