#include "core/sheets/QuestSheet.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void QuestSheet::LoadQuest(std::string_view csv) {
  _QuestTable = ReadTable<QuestTable>("Quest", csv, [](const SheetRow& row, QuestTable& r) {
    const int column = row.ReadFrom(0, r._IDX, r._Name, r._Description, r._AchievementType, r._AchievementValue);
    ReadSlots(row, column, r._RewardType, r._RewardIDX, r._RewardCount);
  });
}

}  // namespace tenfold
