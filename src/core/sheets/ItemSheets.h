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

  void LoadItem(std::string_view csv);
  void LoadRewardGroup(std::string_view csv);
  void LoadRewardBox(std::string_view csv);
  void LoadEvent_Count(std::string_view csv);

  int GetItemCnt() const { return _ItemTable.Count(); }
  std::string GetItemName(int item) const { return TextOf(_ItemTable[item]._Name); }
  std::string GetItemDescription(int item) const { return TextOf(_ItemTable[item]._Description); }
  int GetItemType(int item) const { return _ItemTable[item]._Type; }
  int GetItemSellIDX(int item) const { return _ItemTable[item]._SellIDX; }
  int GetItemSellPrice(int item) const { return _ItemTable[item]._SellPrice; }

  /// Each reward stands in the list as often as its weight: draw one entry uniformly.
  std::vector<RewardGroup> GetRewardGroup(int group) const;
  std::string GetRewardBoxName(int box) const { return TextOf(_RewardBoxTable[box]._Name); }
  std::string GetRewardBoxDescription(int box) const { return TextOf(_RewardBoxTable[box]._Description); }

  int GetEvent_Count(int row) const { return _Event_CountTable[row]._Count; }
  int GetEvent_Count_Rate(int row) const { return _Event_CountTable[row]._Rate; }

 private:
  Table<Item> _ItemTable;
  Table<RewardGroup> _RewardGroupTable;
  Table<RewardBoxTable> _RewardBoxTable;
  Table<Event_Count> _Event_CountTable;
};

}  // namespace tenfold
