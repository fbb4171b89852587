/*
 * Shows the calendar popup: today's reward in large at the top level, and below it one
 * AttendanceItem for each day of the sheet. SetScreen redraws everything at each opening, first
 * today's reward and then the cells, which ask back for Today while they draw. Nothing is granted
 * here; the receive button only leads to the mailbox.
 */
#include "player/attendance/AttendanceMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "features/mail/MailMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/attendance/AttendanceItem.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<AttendanceMgr> kAttendanceMgr("AttendanceMgr");

constexpr int kTitleText = 1762;
constexpr int kDayText = 1763;
constexpr int kToMailboxText = 2378;

}  // namespace

void AttendanceMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Labels", _Labels);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Texture", _Texture);
  layout.Field("_itemParentTr", _itemParentTr);
  layout.Handler("Click_Reward", &AttendanceMgr::Click_Reward);
  layout.Handler("Click_Receive", &AttendanceMgr::Click_Receive);
  layout.Handler("Click_Close", &AttendanceMgr::Click_Close);
}

void AttendanceMgr::Show() {
  Open();
  _New = false;
  SetScreen();
}

void AttendanceMgr::SetScreen() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int days = sheets.GetAttendanceCnt();
  // Stays within the sheet's rows: with 28 days, an attendance of 30 becomes 27 and reads as day
  // 28. It must be set before the SetItem calls below, since the cells compare themselves with it.
  _Attendance = std::clamp(PlayerMgr::Instance()->GetAttendance(), 0, days - 1);
  _Type = sheets.GetAttendanceRewardType(_Attendance);
  _Idx = sheets.GetAttendanceRewardIDX(_Attendance);
  _Labels[Title]->SetText(TextOf(kTitleText));
  _Labels[Info]->SetText(Format(TextOf(kDayText), _Attendance + 1));
  _Labels[Receive]->SetText(TextOf(kToMailboxText));
  _Labels[Count]->SetText(Format("x {0}", sheets.GetAttendanceRewardCount(_Attendance)));
  ShowDayReward(*_Sprite[Item], *_Sprite[Artifact], *_Texture, _Type, _Idx);

  // Built anew from the layout's children, so that opening the popup twice does not list a cell
  // twice.
  _AttendanceItem.clear();
  for (const auto& cell : _itemParentTr->Children()) _AttendanceItem.push_back(&cell->Get<AttendanceItem>());
  for (int day = 0; day < _AttendanceItem.Count(); ++day) {
    // Spare cells are hidden, not removed, so a longer sheet can show them again. They get no
    // SetItem, as the sheet has no row for them.
    _AttendanceItem[day]->Owner().SetShown(day < days);
    if (day < days) _AttendanceItem[day]->SetItem(day);
  }
}

void AttendanceMgr::Click_Reward() {
  PlayClick();
  ToolTipMgr::Instance()->Show(_Sprite[Item]->Owner().WorldPosition(), _Type, _Idx);
}

void AttendanceMgr::Click_Receive() {
  Click_Close();
  MailMgr::Instance()->Show();
}

void AttendanceMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
