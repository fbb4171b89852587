/*
 * Keeps the quest line as one table, addressed by row number, with up to three rewards per quest.
 * Texts are stored as ids and looked up on each call.
 */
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
  // Also sets the sheet's layout: the loader reads three columns per slot, so 3 slots take 9
  // columns.
  static constexpr int kQuestRewardSlots = 3;

  struct QuestTable {
    int _IDX, _Name, _Description;
    int _AchievementType, _AchievementValue;
    std::array<int, kQuestRewardSlots> _RewardType, _RewardIDX, _RewardCount;  // a negative type is an empty slot
  };

  void LoadQuest(std::string_view _CSV);

  int GetQuestCnt() const { return _QuestTable.Count(); }
  std::string GetQuestName(int _Num) const { return TextOf(_QuestTable[_Num]._Name); }
  std::string GetQuestDescription(int _Num) const { return TextOf(_QuestTable[_Num]._Description); }
  int GetQuestAchieveType(int _Num) const { return _QuestTable[_Num]._AchievementType; }
  int GetQuestAchieveValue(int _Num) const { return _QuestTable[_Num]._AchievementValue; }
  // The slot runs from 0 to 2, and at() throws beyond that. Test the type for an empty slot before
  // using its id and count.
  int GetQuestRewardType(int _Num, int _Num2) const { return _QuestTable[_Num]._RewardType.at(_Num2); }
  int GetQuestRewardIDX(int _Num, int _Num2) const { return _QuestTable[_Num]._RewardIDX.at(_Num2); }
  int GetQuestRewardCount(int _Num, int _Num2) const { return _QuestTable[_Num]._RewardCount.at(_Num2); }

 private:
  Table<QuestTable> _QuestTable;
};

}  // namespace tenfold
