/*
 * Holds the exchanger's goods in a fixed grid of tabs and lists, and answers questions about one
 * entry at a time. Most getters take the tab, the list and the position, and go through Entry. The
 * counts tell how far the position may run in each list.
 */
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

  void LoadSecret_Store(std::string_view _CSV);

  int GetSecret_StoreTab() const { return kTabs; }
  int GetSecret_StoreCnt(int _Tab) const { return _Secret_StoreTable.at(_Tab)[kFixed].Count(); }
  // Counts repeats: a candidate of weight 30 adds 30, so a uniform draw below this count follows
  // the weights.
  int GetSecret_StoreCandidateCnt(int _Tab) const { return _Secret_StoreTable.at(_Tab)[kRolled].Count(); }
  // Takes no list, because the purchase limit is read for rolled slots only.
  int GetSecret_StoreCount(int _Tab, int _S_Num) const { return Entry(_Tab, kRolled, _S_Num)._CountLimit; }
  std::string GetSecret_StoreName(int _Tab, int _S_Limit, int _S_Num) const {
    return TextOf(Entry(_Tab, _S_Limit, _S_Num)._Name);
  }
  int GetSecret_StoreProductSort(int _Tab, int _S_Limit, int _S_Num) const {
    return Entry(_Tab, _S_Limit, _S_Num)._ProductSort;
  }
  int GetSecret_StoreProductType(int _Tab, int _S_Limit, int _S_Num) const {
    return Entry(_Tab, _S_Limit, _S_Num)._ProductType;
  }
  int GetSecret_StoreProductID(int _Tab, int _S_Limit, int _S_Num) const {
    return Entry(_Tab, _S_Limit, _S_Num)._ProductID;
  }
  int GetSecret_StoreProductCount(int _Tab, int _S_Limit, int _S_Num) const {
    return Entry(_Tab, _S_Limit, _S_Num)._ProductCount;
  }
  int GetSecret_StorePriceIDX(int _Tab, int _S_Limit, int _S_Num) const {
    return Entry(_Tab, _S_Limit, _S_Num)._PriceIDX;
  }
  int GetSecret_StorePriceValue(int _Tab, int _S_Limit, int _S_Num) const {
    return Entry(_Tab, _S_Limit, _S_Num)._PriceValue;
  }

 private:
  // Sizes the grid, so the loader fails a row whose tab is not 0.
  static constexpr int kTabs = 1;
  // The values are those of the sheet's list column; kLists is only the size.
  enum List { kFixed, kRolled, kLists };

  // A tab or list outside the grid throws std::out_of_range.
  const Secret_Store& Entry(int tab, int list, int entry) const { return _Secret_StoreTable.at(tab).at(list)[entry]; }

  std::array<std::array<Table<Secret_Store>, kLists>, kTabs> _Secret_StoreTable;
};

}  // namespace tenfold
