/*
 * Fills the four goods tables from sheet text and collects the rewards of one group. Three loaders
 * go through ReadInto, while the reward group loader spells out the same loop because its rows
 * carry a weight.
 */
#include "core/sheets/ItemSheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void ItemSheets::LoadItem(std::string_view _CSV) {
  ReadInto(_ItemTable, "item", _CSV, [](const SheetRow& row, Item& r) {
    row.Read(r._IDX, r._Name, r._Description, r._Type, r._SellIDX, r._SellPrice);
  });
}

void ItemSheets::LoadRewardGroup(std::string_view _CSV) {
  _RewardGroupTable = {};
  for (const SheetRow& row : SheetReader("RewardGroup", _CSV)) {
    RewardGroup r{};
    // Not a field of the record, so it goes to Add separately: a weight of 3 makes GetRewardGroup
    // return that reward three times.
    int weight = 0;
    row.Read(r._IDX, r._RewardGroup, r._RewardType, r._RewardID, r._RewardCount, weight);
    _RewardGroupTable.Add(r, weight);
  }
}

void ItemSheets::LoadRewardBox(std::string_view _CSV) {
  ReadInto(_RewardBoxTable, "RewardBox", _CSV,
           [](const SheetRow& row, RewardBoxTable& r) { row.Read(r._IDX, r._Name, r._Description); });
}

void ItemSheets::LoadEvent_Count(std::string_view _CSV) {
  ReadInto(_Event_CountTable, "Event_Count", _CSV,
           [](const SheetRow& row, Event_Count& r) { row.Read(r._IDX, r._Count, r._Rate); });
}

// Scans the whole table, and an unknown group gives an empty list.
std::vector<ItemSheets::RewardGroup> ItemSheets::GetRewardGroup(int _Group) const {
  std::vector<RewardGroup> rewards;
  for (const RewardGroup& reward : _RewardGroupTable) {
    if (reward._RewardGroup == _Group) rewards.push_back(reward);
  }
  return rewards;
}

}  // namespace tenfold
