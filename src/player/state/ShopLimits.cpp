/*
 * Tracks what the player has bought in the store and when limited rows open again. Each limited
 * row has a record with a reset date, loaded through ApplyLimitedNormalItemData, dated by
 * UpdateLimitedNormalItemResetTime and cleared by RefreshResetItemsData once the date arrives.
 * Changes to these records are saved through PrefsMgr, while purchase counters go through
 * Network(). Daily packages are a separate list, paid out by mail.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include <stdexcept>
#include "core/device/PrefsMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

// The default date marks a record with no reset to wait for.
const DateTime kNoResetPending;

bool StoreHasRow(int tab, int row) {
  // The tab is checked first because the row count is looked up by tab.
  return tab >= 0 && tab < Csv().GetStore_NormalCnt() && row >= 0 && row < Csv().GetStore_NormalTabCnt(tab);
}

PurchaseLimitType LimitOf(int tab, int row) {
  return Csv().GetPurchaseLimitType(Csv().GetStore_NormalRI_IDX(tab, row));
}

}  // namespace

void PlayerMgr::AddResetItem(int _RI_IDX, int _RI_Change) {
  _ResetItem[_RI_IDX] += _RI_Change;
  Network().UpdateResetItem(_RI_IDX);
}

void PlayerMgr::ResetResetItem(int _RI_IDX) {
  SetResetItem(_RI_IDX, 0);
  Network().UpdateResetItem(_RI_IDX);
}

void PlayerMgr::SetStoreDaily(int _PackageID, int _SD_Cnt, bool _Network) {
  dailyPackages_.push_back({_PackageID, _SD_Cnt});
  if (_Network) Network().UpdateStoreDaily(_PackageID, _SD_Cnt);
}

// True means the package is not in the list yet.
bool PlayerMgr::CheckStoreDaily(int _PackageID) const {
  return std::ranges::count(dailyPackages_, _PackageID, &DailyPackage::_StoreDailyID) == 0;
}

// Throws for a package the player lacks, so test CheckStoreDaily first; it must be false.
int PlayerMgr::GetStoreDailyCnt(int _PackageID) const {
  const auto found = std::ranges::find(dailyPackages_, _PackageID, &DailyPackage::_StoreDailyID);
  if (found == dailyPackages_.end())
    throw std::out_of_range("the player has no daily package " + std::to_string(_PackageID));
  return found->_StoreDailyCnt;
}

// Despite its name it returns nothing: it mails up to two lines for each package held. It keeps no
// note of having run, so every call mails again; SetFirstAccess calls it when given 1.
void PlayerMgr::GetStoreDaily() {
  constexpr int kDailyLines = 2;
  constexpr int kMailTitleText = 1936;
  constexpr int kMailBodyText = 1937;
  for (const DailyPackage& owned : dailyPackages_) {
    const int package = owned._StoreDailyID;
    for (int line = 0; line < kDailyLines; ++line) {
      const int kind = Csv().GetStoreDailyType(package, line);
      // A negative type marks an unused line.
      if (kind < 0) continue;
      Network().InsertMail(kMailTitleText, kMailBodyText, kind, Csv().GetStoreDailyID(package, line),
                           Csv().GetStoreDailyValue(package, line));
    }
  }
}

// The records come from the device and may be older than the store's sheet.
void PlayerMgr::ApplyLimitedNormalItemData(const List<LimitedNormalItemData>& data) {
  _limitedNormalItemData = data;
  // Rows the sheet no longer has go first, since the later steps look up the sheet by these
  // indices. If nothing is left, the records are built anew.
  std::erase_if(_limitedNormalItemData, [](const auto& record) { return !StoreHasRow(record._tabNum, record._iNum); });
  if (_limitedNormalItemData.empty()) {
    MakeResetItemsData();
  } else {
    RefreshResetItemsData();
  }
}

// Appends without looking for duplicates, so the list must be empty on entry, as it is when
// ApplyLimitedNormalItemData calls it.
void PlayerMgr::MakeResetItemsData() {
  for (int tab = 0; tab < Csv().GetStore_NormalCnt(); ++tab) {
    for (int row = 0; row < Csv().GetStore_NormalTabCnt(tab); ++row) {
      const PurchaseLimitType limit = LimitOf(tab, row);
      // These two kinds get no record, as no date ever reopens them.
      if (limit == PurchaseLimitType::Count || limit == PurchaseLimitType::None) continue;
      ReopenStoreRow(tab, row);
      _limitedNormalItemData.push_back({tab, row, kNoResetPending});
    }
  }
  PrefsMgr::Instance()->SaveLimitedNormalItemData(_limitedNormalItemData);
}

void PlayerMgr::RefreshResetItemsData() {
  const DateTime today = DateTime::Today();
  bool changed = false;
  for (LimitedNormalItemData& record : _limitedNormalItemData) {
    // A record is due on its date as well as after it, so a reset missed while the player was away
    // is still made.
    const bool due = record._resetDate != kNoResetPending && record._resetDate <= today;
    if (!due || Csv().GetStore_NormalRI_IDX(record._tabNum, record._iNum) < 0) continue;
    ReopenStoreRow(record._tabNum, record._iNum);
    // Clearing the date stops the next refresh from reopening the row again.
    record._resetDate = kNoResetPending;
    changed = true;
  }
  if (changed) PrefsMgr::Instance()->SaveLimitedNormalItemData(_limitedNormalItemData);
}

void PlayerMgr::ReopenStoreRow(int tab, int row) {
  ResetResetItem(Csv().GetStore_NormalRI_IDX(tab, row));
  // A negative index means the row has no charged item to reset.
  if (const int ticket = Csv().GetStore_NormalCI_IDX(tab, row); ticket >= 0) ResetChargedItem(ticket);
}

void PlayerMgr::UpdateLimitedNormalItemResetTime(int tabNum, int itemNum) {
  const auto record = std::ranges::find_if(
      _limitedNormalItemData, [&](const auto& each) { return each._tabNum == tabNum && each._iNum == itemNum; });
  if (record == _limitedNormalItemData.end()) return;
  // Counts afresh from today on each call, replacing any earlier date. A row without a record was
  // left above.
  record->_resetDate = GetLimitedNormalItemResetTime(LimitOf(tabNum, itemNum));
  PrefsMgr::Instance()->SaveLimitedNormalItemData(_limitedNormalItemData);
}

// Weekly and monthly are plain spans of 7 and 30 days from today, not calendar weeks or months.
DateTime PlayerMgr::GetLimitedNormalItemResetTime(PurchaseLimitType limitType) const {
  switch (limitType) {
    case PurchaseLimitType::Daily:
      return DateTime::Today().AddDays(1);
    case PurchaseLimitType::Weekly:
      return DateTime::Today().AddDays(7);
    case PurchaseLimitType::Monthly:
      return DateTime::Today().AddDays(30);
    default:
      return kNoResetPending;
  }
}

}  // namespace tenfold
