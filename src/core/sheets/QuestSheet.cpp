/*
 * Loads the quest line, whose reward slots start at the column that ReadFrom returns after the
 * five leading fields.
 */
#include "core/sheets/QuestSheet.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void QuestSheet::LoadQuest(std::string_view _CSV) {
  _QuestTable = ReadTable<QuestTable>("Quest", _CSV, [](const SheetRow& row, QuestTable& r) {
    const int column = row.ReadFrom(0, r._IDX, r._Name, r._Description, r._AchievementType, r._AchievementValue);
    ReadSlots(row, column, r._RewardType, r._RewardIDX, r._RewardCount);
  });
}

}  // namespace tenfold
