#include "player/attendance/AttendanceMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "features/mail/MailMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<AttendanceMgr> kAttendanceMgr("AttendanceMgr");
const LayoutClass<AttendanceItem> kAttendanceItem("AttendanceItem");

constexpr int kTitleText = 1762;
constexpr int kDayText = 1763;
constexpr int kToMailboxText = 2378;

void ShowRewardOf(int day, RewardPicture& picture, Label& count) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  picture.Show(sheets.GetAttendanceRewardType(day), sheets.GetAttendanceRewardIDX(day));
  count.SetText(Format("x {0}", sheets.GetAttendanceRewardCount(day)));
}

void ExplainRewardOf(int day, const Object& beside) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  ToolTipMgr::Instance()->Show(beside.WorldPosition(), sheets.GetAttendanceRewardType(day),
                               sheets.GetAttendanceRewardIDX(day));
}

}  // namespace

void AttendanceMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Labels", _Labels);
  layout.Field("_Texture", _Texture);
  layout.Field("today", reward_);
  layout.Field("_AttendanceItem", _AttendanceItem);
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
  const int days = CSVMgr::Instance()->GetAttendanceCnt();
  _Attendance = std::clamp(PlayerMgr::Instance()->GetAttendance(), 0, days - 1);
  _Labels[Title]->SetText(TextOf(kTitleText));
  _Labels[Info]->SetText(Format(TextOf(kDayText), _Attendance + 1));
  _Labels[Receive]->SetText(TextOf(kToMailboxText));
  ShowRewardOf(_Attendance, *reward_, *_Labels[Count]);

  for (int day = 0; day < _AttendanceItem.Count(); ++day) {
    _AttendanceItem[day]->Owner().SetShown(day < days);
    if (day < days) _AttendanceItem[day]->SetItem(day, _Attendance);
  }
}

void AttendanceMgr::Click_Reward() {
  PlayClick();
  ExplainRewardOf(_Attendance, reward_->Owner());
}

void AttendanceMgr::Click_Receive() {
  Click_Close();
  MailMgr::Instance()->Show();
}

void AttendanceMgr::Click_Close() {
  PlayClick();
  Close();
}

void AttendanceItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Handler("OnClick", &AttendanceItem::OnClick);
}

void AttendanceItem::SetItem(int day, int today) {
  _Num = day;
  _Label[Num]->SetText(ToText(day + 1));
  ShowRewardOf(day, Owner().Get<RewardPicture>(), *_Label[Count]);
  _Obj[Check]->SetShown(day <= today);
  _Obj[Back]->SetShown(day < today);
}

void AttendanceItem::OnClick() { ExplainRewardOf(_Num, Owner()); }

}  // namespace tenfold
