/*
 * Fills one roster cell from the player's data and the party editor's state. SetScreen draws the
 * whole cell and ends with ChangeItemData, the part that depends on the line-up and the selected
 * slot and can be redone alone. Taps lead to the hero's details or back to the editor.
 */
#include "heroes/party/HeroListItem.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/HeroCard.h"
#include "heroes/detail/HeroInfoMgr.h"
#include "heroes/detail/HeroLooks.h"
#include "heroes/party/HeroListMgr.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroListItem> kHeroListItem("HeroListItem");

}  // namespace

void HeroListItem::Bind(Binder& layout) {
  DynamicScrollItem::Bind(layout);
  layout.Field("_Obj", _Obj);
  layout.Field("card", card_);
  layout.Field("_Label", _Label);
  layout.Field("name", name_);
  layout.Handler("Click_Change", &HeroListItem::Click_Change);
}

void HeroListItem::SetScreen() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  constexpr StarSteps kRosterStars{15, 15, 15};
  _HeroNum = HeroListMgr::Instance()->_HeroList[_Num];
  const bool owned = player.GetHeroLv(_HeroNum) >= 0;
  // A negative level marks a hero not owned. The list still holds a place for it, so the cell is
  // hidden and the rest is skipped.
  Owner().SetShown(owned);
  if (!owned) return;

  card_->Show(_HeroNum, player.GetHeroGrade(_HeroNum), player.GetHeroAwaken(_HeroNum), kRosterStars);
  _Label->SetText(LevelCaption(_HeroNum));
  name_->SetText(CSVMgr::Instance()->GetHeroName(_HeroNum));
  _Obj[NewAlarm]->SetShown(player.GetHeroNew(_HeroNum) || player.GetHeroUP(_HeroNum));
  _Obj[Level]->SetShown(HeroListMgr::Instance()->ShowsLevels());
  ChangeItemData();
}

void HeroListItem::ChangeItemData() {
  const HeroListMgr& editor = *HeroListMgr::Instance();
  isInParty = editor.HasHeroInParty(_HeroNum);
  // A hero already in the line-up gets neither object. For the others the selection decides
  // between the two, so they never show together.
  _Obj[ChangeButton]->SetShown(!isInParty && editor._Selected >= 0);
  _Obj[Back]->SetShown(!isInParty && editor._Selected < 0);
}

void HeroListItem::OnClick() {
  PlayClick();
  HeroInfoMgr::Instance()->Show(_HeroNum);
  // Puts out the selected slot's particles but keeps the selection.
  HeroListMgr::Instance()->SelectParticleOnOff(false);
}

void HeroListItem::Click_Change() {
  PlayClick();
  HeroListMgr::Instance()->ChangeHero(_HeroNum);
}

}  // namespace tenfold
