#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

/// "item", "RewardGroup", "RewardBox" and "Event_Count": the goods, the loot tables, the boxes and a few constants.
class ItemSheets {
 public:
  struct Item {
    int _IDX, _Name, _Description;
    int _Type;                 // InventoryItemType
    int _SellIDX, _SellPrice;  // the item paid for one unit, and how much of it
  };
  struct RewardGroup {
    int _IDX, _RewardGroup;
    int _RewardType;  // ItemType
    int _RewardID;
    double _RewardCount;
  };
  /// Box b opens into reward group b.
  struct RewardBoxTable {
    int _IDX, _Name, _Description;
  };
  struct Event_Count {
    int _IDX, _Count, _Rate;
  };

  void LoadItem(std::string_view _CSV);
  void LoadRewardGroup(std::string_view _CSV);
  void LoadRewardBox(std::string_view _CSV);
  void LoadEvent_Count(std::string_view _CSV);

  int GetItemCnt() const { return _ItemTable.Count(); }
  std::string GetItemName(int _Num) const { return TextOf(_ItemTable[_Num]._Name); }
  std::string GetItemDescription(int _Num) const { return TextOf(_ItemTable[_Num]._Description); }
  int GetItemType(int _Num) const { return _ItemTable[_Num]._Type; }
  int GetItemSellIDX(int _Num) const { return _ItemTable[_Num]._SellIDX; }
  int GetItemSellPrice(int _Num) const { return _ItemTable[_Num]._SellPrice; }

  /// Each reward stands in the list as often as its weight: draw one entry uniformly.
  std::vector<RewardGroup> GetRewardGroup(int _Group) const;
  std::string GetRewardBoxName(int _Num) const { return TextOf(_RewardBoxTable[_Num]._Name); }
  std::string GetRewardBoxDescription(int _Num) const { return TextOf(_RewardBoxTable[_Num]._Description); }

  int GetEvent_Count(int _Num) const { return _Event_CountTable[_Num]._Count; }
  int GetEvent_Count_Rate(int _Num) const { return _Event_CountTable[_Num]._Rate; }

 private:
  Table<Item> _ItemTable;
  Table<RewardGroup> _RewardGroupTable;
  Table<RewardBoxTable> _RewardBoxTable;
  Table<Event_Count> _Event_CountTable;
};

}  // namespace tenfold
