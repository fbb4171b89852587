/*
 * Holds the store's offers and the contents of packages, and answers for them field by field.
 * Normal offers are split by tab and found by tab and position or by product id; daily offers lie
 * in one table. SetStoreClass comes first, then the loaders, then the getters. The two kinds of
 * offer treat an unknown product id differently: a normal one is answered with default values, a
 * daily one throws.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

/// "Store_Normal", "Store_Daily" and "Package": what the store sells and what a purchase grants. A screen names a row
/// by its position, a purchase by its product id.
class StoreSheets {
 public:
  // Fixes the size of the tab array, so a valid tab is 0 to 4.
  static constexpr int kStoreTabs = 5;
  static constexpr int kProductSlots = 6;
  static constexpr int kDailyProductSlots = 2;

  /// The defaults are what the getters answer for an unknown product id.
  struct Store_Normal {
    // Name and description default to text id 0, so an unknown product still leads to a text
    // lookup.
    int _IDX = -1, _Name = 0, _Description = 0;
    int _StoreTab = -1;
    int _VIP = 0;        // 0, or the only store class that offers the row
    int _PriceIDX = -1;  // the item paid; -1 real money, -2 a video
    std::array<float, 2> _PriceValue{};
    int _DiscountPercent = 0;
    // The package getters throw for -1, so test for it before using it as a row there.
    int _PackageID = -1;
    std::string _ProductID;
    int _RI_IDX = -1, _CI_IDX = -1;  // the purchase limit and the cool-down, if any
    int _TextureIDX = -1, _BuyTextIDX = -1;
    int _Up = 0;  // above 0 highlights the row
  };
  // Has no defaults, because no blank daily record is ever handed out.
  struct Store_Daily {
    int _IDX, _Name, _Description;
    int _VIP, _PriceIDX;
    std::array<float, 2> _PriceValue;
    int _DiscountPercent, _PackageID;
    std::string _ProductID;
    int _DailyCount;  // payouts
    int _TextureIDX, _BuyTextIDX;
  };
  struct Package {
    int _IDX;
    // Parallel arrays: one index into all three describes one product of the package.
    std::array<int, kProductSlots> _ProductType, _ProductID, _ProductValue;
    // The same scheme for the daily part, with its own, shorter range of slots, 0 and 1.
    std::array<int, kDailyProductSlots> _DailyProductType, _DailyProductID, _DailyProductValue;
  };

  /// The build's store class; it filters the rows of later loads.
  void SetStoreClass(int vip) { storeClass_ = vip; }
  // Rows of another store class are not kept, so a change of class shows only after this and
  // LoadStore_Daily have run again.
  void LoadStore_Normal(std::string_view _CSV);
  void LoadStore_Daily(std::string_view _CSV);
  void LoadPackage(std::string_view _CSV);

  // The number of tabs, including empty ones; GetStore_NormalTabCnt gives the offers in one of
  // them.
  int GetStore_NormalCnt() const { return kStoreTabs; }
  int GetStore_NormalTabCnt(int _Num) const { return _Store_NormalTable.at(_Num).Count(); }
  // The row holds only a text id, so the text is looked up anew on each call.
  std::string GetStore_NormalName(int _Tab, int _Num) const { return TextOf(Offer(_Tab, _Num)._Name); }
  std::string GetStore_NormalDescription(int _Tab, int _Num) const { return TextOf(Offer(_Tab, _Num)._Description); }
  int GetStore_NormalPriceIDX(int _Tab, int _Num) const { return Offer(_Tab, _Num)._PriceIDX; }
  // _Value is 0 or 1; any other index throws.
  float GetStore_NormalPriceValue(int _Tab, int _Num, int _Value) const {
    return Offer(_Tab, _Num)._PriceValue.at(_Value);
  }
  int GetStore_NormalPackageID(int _Tab, int _Num) const { return Offer(_Tab, _Num)._PackageID; }
  std::string GetStore_NormalProductID(int _Tab, int _Num) const { return Offer(_Tab, _Num)._ProductID; }
  int GetStore_NormalRI_IDX(int _Tab, int _Num) const { return Offer(_Tab, _Num)._RI_IDX; }
  int GetStore_NormalCI_IDX(int _Tab, int _Num) const { return Offer(_Tab, _Num)._CI_IDX; }
  int GetStore_NormalTextureIDX(int _Tab, int _Num) const { return Offer(_Tab, _Num)._TextureIDX; }
  int GetStore_NormalBuyTextIDX(int _Tab, int _Num) const { return Offer(_Tab, _Num)._BuyTextIDX; }
  int GetStore_NormalUp(int _Tab, int _Num) const { return Offer(_Tab, _Num)._Up; }

  // These overloads search all tabs on each call and need no tab or position. They do not throw
  // for an unknown product id but answer from the defaults of Store_Normal.
  std::string GetStore_NormalName(std::string_view _ProductID) const { return TextOf(Offer(_ProductID)._Name); }
  // An unknown product costs 0 here, so the price alone does not show that the id was found.
  float GetStore_NormalPriceValue(std::string_view _ProductID, int _Value) const {
    return Offer(_ProductID)._PriceValue.at(_Value);
  }
  int GetStore_NormalPackageID(std::string_view _ProductID) const { return Offer(_ProductID)._PackageID; }
  int GetStore_NormalRI_IDX(std::string_view _ProductID) const { return Offer(_ProductID)._RI_IDX; }
  int GetStore_NormalCI_IDX(std::string_view _ProductID) const { return Offer(_ProductID)._CI_IDX; }
  int GetStore_NormalBuyTextIDX(std::string_view _ProductID) const { return Offer(_ProductID)._BuyTextIDX; }

  int GetStore_DailyCnt() const { return _Store_DailyTable.Count(); }
  // By position among the daily offers that were kept; a position outside the table throws.
  std::string GetStore_DailyName(int _Num) const { return TextOf(_Store_DailyTable[_Num]._Name); }
  std::string GetStore_DailyDescription(int _Num) const { return TextOf(_Store_DailyTable[_Num]._Description); }
  int GetStore_DailyPriceIDX(int _Num) const { return _Store_DailyTable[_Num]._PriceIDX; }
  float GetStore_DailyPriceValue(int _Num, int _Value) const { return _Store_DailyTable[_Num]._PriceValue.at(_Value); }
  int GetStore_DailyPackageID(int _Num) const { return _Store_DailyTable[_Num]._PackageID; }
  std::string GetStore_DailyProductID(int _Num) const { return _Store_DailyTable[_Num]._ProductID; }
  int GetStore_DailyDailyCount(int _Num) const { return _Store_DailyTable[_Num]._DailyCount; }
  int GetStore_DailyTextureIDX(int _Num) const { return _Store_DailyTable[_Num]._TextureIDX; }
  int GetStore_DailyBuyTextIDX(int _Num) const { return _Store_DailyTable[_Num]._BuyTextIDX; }

  /// The getters below it need a product id that this accepts.
  bool CheckStore_Daily(std::string_view product) const { return DailyRow(product) >= 0; }
  // DailyRow gives -1 for an unknown product, and the table throws on that position.
  std::string GetStore_DailyName(std::string_view product) const { return GetStore_DailyName(DailyRow(product)); }
  float GetStore_DailyPriceValue(std::string_view product, int _Value) const {
    return GetStore_DailyPriceValue(DailyRow(product), _Value);
  }
  int GetStore_DailyPackageID(std::string_view product) const { return GetStore_DailyPackageID(DailyRow(product)); }
  int GetStore_DailyDailyCount(std::string_view product) const { return GetStore_DailyDailyCount(DailyRow(product)); }
  int GetStore_DailyBuyTextIDX(std::string_view product) const { return GetStore_DailyBuyTextIDX(DailyRow(product)); }

  int GetPackageRowCnt() const { return _PackageTable.Count(); }
  /// The slots of one package, not the number of packages.
  int GetPackageCnt() const { return kProductSlots; }
  // _Num is a position in the table, while the result is the number written in the row; the two
  // need not agree.
  int GetPackageIDX(int _Num) const { return _PackageTable[_Num]._IDX; }
  int GetPackageType(int _Num, int _Array) const { return _PackageTable[_Num]._ProductType.at(_Array); }
  int GetPackageID(int _Num, int _Array) const { return _PackageTable[_Num]._ProductID.at(_Array); }
  int GetPackageValue(int _Num, int _Array) const { return _PackageTable[_Num]._ProductValue.at(_Array); }
  // Despite the name, this and the next two read the package table: _Num is a package row, not a
  // position among the daily offers.
  int GetStoreDailyType(int _Num, int _Array) const { return _PackageTable[_Num]._DailyProductType.at(_Array); }
  int GetStoreDailyID(int _Num, int _Array) const { return _PackageTable[_Num]._DailyProductID.at(_Array); }
  int GetStoreDailyValue(int _Num, int _Array) const { return _PackageTable[_Num]._DailyProductValue.at(_Array); }

 private:
  // With store class 2, rows marked 0 and 2 pass and rows marked 1 or 3 do not.
  bool IsOffered(int vip) const { return vip == 0 || vip == storeClass_; }
  // Both indexes are checked: a tab outside 0 to 4 and a row outside the tab each throw
  // std::out_of_range.
  const Store_Normal& Offer(int tab, int row) const { return _Store_NormalTable.at(tab)[row]; }
  /// Of several rows with one product id, the last counts here and the first among the daily packages.
  const Store_Normal& Offer(std::string_view product) const;
  // The position of the product among the daily offers, or -1.
  int DailyRow(std::string_view product) const;

  // Until it is set, only the rows open to every class are loaded.
  int storeClass_ = 0;
  // Indexed by tab; positions start again at 0 in each.
  std::array<Table<Store_Normal>, kStoreTabs> _Store_NormalTable;
  Table<Store_Daily> _Store_DailyTable;
  Table<Package> _PackageTable;
};

}  // namespace tenfold
