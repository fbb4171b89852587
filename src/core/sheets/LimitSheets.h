/*
 * Holds the two limit tables and hands out their fields by row number. Reset rows can be read as
 * raw numbers or, through GetPurchaseLimitType, as a limit type.
 */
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

  void LoadResetItem(std::string_view _CSV);
  void LoadChargedItem(std::string_view _CSV);

  int GetResetItemCnt() const { return _ResetItemTable.Count(); }
  // The index goes straight to the table, so a caller whose "no limit" is a negative index has to
  // test for it before asking for the maximum.
  int GetResetItemMax(int _RI_IDX) const { return _ResetItemTable[_RI_IDX]._Max; }
  int GetResetItemReset(int _RI_IDX) const { return _ResetItemTable[_RI_IDX]._Reset; }
  PurchaseLimitType GetPurchaseLimitType(int _RI_IDX) const;

  int GetChargedItemCnt() const { return _ChargedItemTable.Count(); }
  int GetChargedItemMax(int _Num) const { return _ChargedItemTable[_Num]._ChargeMax; }
  double GetChargedItemTime(int _Num) const { return _ChargedItemTable[_Num]._ChargeTime; }

 private:
  Table<ResetItem> _ResetItemTable;
  Table<ChargedItem> _ChargedItemTable;
};

}  // namespace tenfold
