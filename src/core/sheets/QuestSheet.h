#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

/// "Quest": the guided quest line, one target after the other.
class QuestSheet {
 public:
  static constexpr int kQuestRewardSlots = 3;

  struct QuestTable {
    int _IDX, _Name, _Description;
    int _AchievementType, _AchievementValue;
    std::array<int, kQuestRewardSlots> _RewardType, _RewardIDX, _RewardCount;  // a negative type is an empty slot
  };

  void LoadQuest(std::string_view csv);

  int GetQuestCnt() const { return _QuestTable.Count(); }
  std::string GetQuestName(int quest) const { return TextOf(_QuestTable[quest]._Name); }
  std::string GetQuestDescription(int quest) const { return TextOf(_QuestTable[quest]._Description); }
  int GetQuestAchieveType(int quest) const { return _QuestTable[quest]._AchievementType; }
  int GetQuestAchieveValue(int quest) const { return _QuestTable[quest]._AchievementValue; }
  int GetQuestRewardType(int quest, int slot) const { return _QuestTable[quest]._RewardType.at(slot); }
  int GetQuestRewardIDX(int quest, int slot) const { return _QuestTable[quest]._RewardIDX.at(slot); }
  int GetQuestRewardCount(int quest, int slot) const { return _QuestTable[quest]._RewardCount.at(slot); }

 private:
  Table<QuestTable> _QuestTable;
};

}  // namespace tenfold
