/*
 * Fills one cell of the calendar from the attendance sheet. AttendanceMgr hands it a day through
 * SetItem, and the cell keeps that day's reward type and id for the tooltip that a click opens.
 * The tick and the shade are measured against AttendanceMgr::Today, so the popup must settle its
 * own day before it fills the cells.
 */
#include "player/attendance/AttendanceItem.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/types/Items.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/attendance/AttendanceMgr.h"

namespace tenfold {
namespace {

const LayoutClass<AttendanceItem> kAttendanceItem("AttendanceItem");

}  // namespace

// Each kind drawn here sets all three sprites, clearing the two it does not use. Otherwise a cell
// that changes from a hero to an artifact would keep the face under the new picture.
void ShowDayReward(Sprite& item, Sprite& artifact, Sprite& face, int type, int id) {
  switch (type) {
    case ItemType::Goods:
      item.SetSprite(Format("Item{0}", id));
      artifact.SetSprite("Empty");
      face.SetTexture(nullptr);
      return;
    case ItemType::HeroPiece:
      item.SetSprite("Empty");
      artifact.SetSprite("Empty");
      face.SetTexture(ResourceMgr::Instance()->GetTexture("face", id));
      return;
    case ItemType::Artifact:
      item.SetSprite("Empty");
      artifact.SetSprite(Format("Artifact{0}", id));
      face.SetTexture(nullptr);
      return;
    case ItemType::Treasure:
      // One picture serves every treasure, whatever its id.
      item.SetSprite("TreasureChest_01");
      artifact.SetSprite("Empty");
      face.SetTexture(nullptr);
      return;
    default:
      return;
  }
}

void AttendanceItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Texture", _Texture);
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
  ShowDayReward(*_Sprite[Item], *_Sprite[Artifact], *_Texture, _Type, _IDX);

  const int today = AttendanceMgr::Instance()->Today();
  // If today is 4, days 0 to 4 are ticked but only 0 to 3 are shaded, so today stands out as
  // ticked and bright.
  _Obj[Check]->SetShown(_Num <= today);
  _Obj[Back]->SetShown(_Num < today);
}

void AttendanceItem::OnClick() { ToolTipMgr::Instance()->Show(Owner().WorldPosition(), _Type, _IDX); }

}  // namespace tenfold
