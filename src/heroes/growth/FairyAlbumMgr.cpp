/*
 * Shows a scrolling list with one cell per fairy and lets the player pick a collected one. Show
 * opens the popup, notes which fairy is at work and has the list create its cells; each cell then
 * reads the sheets and the player's state for itself. A click on a cell stores the choice, redraws
 * the growth screen behind and closes the album.
 */
#include "heroes/growth/FairyAlbumMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/sheets/TextLookup.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

/// One fairy's page: her portrait, or a lock and how to win her.
class FairyAlbumItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    layout.Field("_Label", _Label);
    layout.Field("_Portrait", _Portrait);
    layout.Field("_Obj", _Obj);
    layout.Field("_Button", _Button);
    layout.Handler("Click_Change", &FairyAlbumItem::Click_Change);
  }

  void SetScreen() override {
    const CSVMgr& sheets = *CSVMgr::Instance();
    // The cell's position in the list is also the fairy's number, so the album follows the order
    // of the sheet.
    const bool collected = PlayerMgr::Instance()->GetHasFairyAlbum(_Num);
    _Label[Name]->SetText(sheets.GetFairyName(_Num));
    _Label[Info]->SetText(sheets.GetFairySkillDescription(_Num));
    _Label[UnLock]->SetText(collected ? "" : sheets.GetFairyDescription(_Num));
    // A fairy still to be won shows no portrait, only the lock.
    _Portrait->SetTexture(collected ? ResourceMgr::Instance()->GetTexture("fairy", _Num) : nullptr);
    _Obj[Lock]->SetShown(!collected);
    _Obj[Select]->SetShown(collected && _Num == FairyAlbumMgr::Instance()->_SelectedFairyNum);
    _Button->SetUsable(collected);
  }

 private:
  enum Labels { Name, Info, Selected, UnLock, LabelCount };  // Selected keeps its caption.
  enum Objects { Select, Lock, ObjectCount };

  // The choice is stored first, because the growth screen reads the current fairy from PlayerMgr
  // when it redraws. That redraw does nothing if the growth screen is not open.
  void Click_Change() {
    PlayClick();
    PlayerMgr::Instance()->SelectFairy(_Num);
    HeroAndFairyMgr::Instance()->SetScreen();
    FairyAlbumMgr::Instance()->Close();
  }

  Array<Ref<Label>, LabelCount> _Label;
  Ref<Sprite> _Portrait;
  Array<Ref<Object>, ObjectCount> _Obj;
  Ref<Button> _Button;
};

const LayoutClass<FairyAlbumItem> kFairyAlbumItem("FairyAlbumItem");
const LayoutClass<FairyAlbumMgr> kFairyAlbumMgr("FairyAlbumMgr");

}  // namespace

void FairyAlbumMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Handler("Click_Close", &FairyAlbumMgr::Click_Close);
}

void FairyAlbumMgr::Show() {
  Open();
  SetScreen();
}

void FairyAlbumMgr::SetScreen() {
  constexpr int kTitleText = 85;
  _Label->SetText(TextOf(kTitleText));
  // Read before the list is filled, since each cell compares its own number with this one to
  // decide whether to show the selection mark.
  _SelectedFairyNum = PlayerMgr::Instance()->GetFairy();
  _DynamicScroll[0]->ShowFromStart(CSVMgr::Instance()->GetFairyAlbumCount());
}

void FairyAlbumMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
