#include "player/attendance/AttendanceItem.h"

#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "player/attendance/AttendanceMgr.h"

namespace tenfold {
namespace {

const LayoutClass<AttendanceItem> kAttendanceItem("AttendanceItem");

}  // namespace

void AttendanceItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Handler("OnClick", &AttendanceItem::OnClick);
}

void AttendanceItem::SetItem(int num) {
  _Num = num;
  SetScreen();
}

void AttendanceItem::SetScreen() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  _Type = sheets.GetAttendanceRewardType(_Num);
  _IDX = sheets.GetAttendanceRewardIDX(_Num);
  _Label[Num]->SetText(ToText(_Num + 1));
  _Label[Count]->SetText(Format("x {0}", sheets.GetAttendanceRewardCount(_Num)));
  Owner().Get<RewardPicture>().Show(_Type, _IDX);

  const int today = AttendanceMgr::Instance()->Today();
  _Obj[Check]->SetShown(_Num <= today);
  _Obj[Back]->SetShown(_Num < today);
}

void AttendanceItem::OnClick() { ToolTipMgr::Instance()->Show(Owner().WorldPosition(), _Type, _IDX); }

}  // namespace tenfold
