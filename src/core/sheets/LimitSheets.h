#pragma once

#include <string_view>

#include "core/sheets/Table.h"
#include "core/types/Store.h"

namespace tenfold {

/// "ResetItem" and "ChargedItem": counters that reset with the calendar, and tickets that refill over time.
class LimitSheets {
 public:
  struct ResetItem {
    int _IDX, _Max;
    int _Reset;  // PurchaseLimitType
  };
  struct ChargedItem {
    int _IDX, _ChargeMax;
    double _ChargeTime;  // seconds per ticket
  };

  void LoadResetItem(std::string_view csv);
  void LoadChargedItem(std::string_view csv);

  int GetResetItemCnt() const { return _ResetItemTable.Count(); }
  int GetResetItemMax(int counter) const { return _ResetItemTable[counter]._Max; }
  int GetResetItemReset(int counter) const { return _ResetItemTable[counter]._Reset; }
  PurchaseLimitType GetPurchaseLimitType(int counter) const;

  int GetChargedItemCnt() const { return _ChargedItemTable.Count(); }
  int GetChargedItemMax(int ticket) const { return _ChargedItemTable[ticket]._ChargeMax; }
  double GetChargedItemTime(int ticket) const { return _ChargedItemTable[ticket]._ChargeTime; }

 private:
  Table<ResetItem> _ResetItemTable;
  Table<ChargedItem> _ChargedItemTable;
};

}  // namespace tenfold
