/*
 * Runs the party editor: it copies one of the player's line-ups into _HeroSlot, lets heroes be
 * swapped in from a filtered and sorted roster, and writes the copy back on confirmation. Changes
 * to the filter or sorting go through Refresh, which rebuilds _HeroList, sorts it and redraws the
 * roster. Selecting a slot only updates the visible cells' buttons and the hint. The book and the
 * party effects are separate pages that SetScreen shows or hides, and they share the sort and
 * filter controls where these apply.
 */
#include "heroes/party/HeroListMgr.h"

#include <algorithm>
#include <utility>

#include "battle/field/UnitMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/widgets/Tabs.h"
#include "heroes/party/HeroListFilterMgr.h"
#include "heroes/party/HeroListItem.h"
#include "heroes/party/HeroViewMgr.h"
#include "heroes/party/PartyItem.h"
#include "heroes/party/TeamColorMgr.h"
#include "host/ui/DropDown.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/help/HeroInfoHelpMgr.h"
#include "modes/arena/ColosseumInfoMgr.h"
#include "modes/tower/TowerInfoMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroListMgr> kHeroListMgr("HeroListMgr");

constexpr int kByLevelText = 523;
constexpr int kByGradeText = 524;
constexpr int kByStarsText = 525;
constexpr int kPartyText = 529;
constexpr int kConfirmText = 534;
constexpr int kPickSlotText = 3102;
constexpr int kPickHeroText = 3103;

}  // namespace

void HeroListMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_OnOff", _OnOff);
  layout.Field("_PartyItem", _PartyItem);
  layout.Field("_ButtonOK", _ButtonOK);
  layout.Field("_SortPopup", _SortPopup);
  layout.Field("partyPage", partyPage_);
  layout.Field("nobody", nobody_);
  layout.Field("hint", hint_);
  layout.Handler("Click_OK", &HeroListMgr::Click_OK);
  layout.Handler("Click_Close", &HeroListMgr::Click_Close);
  layout.Handler("Tab_Party", &HeroListMgr::Tab_Party);
  layout.Handler("Tab_Book", &HeroListMgr::Tab_Book);
  layout.Handler("Tab_Kizuna", &HeroListMgr::Tab_Kizuna);
  layout.Handler("Click_Filter", &HeroListMgr::Click_Filter);
  layout.Handler("Click_Help", &HeroListMgr::Click_Help);
  layout.Handler("Change_Sort", &HeroListMgr::Change_Sort);
}

// ---- The window and its tabs ----

void HeroListMgr::Show(PartyType party) {
  Open();
  // Set before SetScreen, because loading the line-up and deciding whether levels are shown both
  // depend on it.
  _PartyType = party;
  _Class = ClassType::All;
  _Race = RaceType::All;
  _Label[Title]->SetText(TextOf(kPartyText));
  SetScreen(HeroListType::Party);
  SetSortPopup();
}

void HeroListMgr::SetScreen(HeroListType tab) {
  _ListType = tab;
  ShowTabs(_OnOff, static_cast<int>(tab), {.offCaption = buttonColor});
  _SortPopup->SetShown(tab != HeroListType::Kizuna);
  partyPage_->SetShown(tab == HeroListType::Party);
  HeroViewMgr::Instance()->SetPageShown(tab == HeroListType::Book);
  TeamColorMgr::Instance()->SetPageShown(tab == HeroListType::Kizuna);
  // The other pages draw their own content. Each return to the party tab loads the saved line-up
  // again, so swaps not yet confirmed are dropped.
  if (tab != HeroListType::Party) return;
  LoadLineUp();
  SetParty();
  ShowRoster();
}

void HeroListMgr::Tab_Party() {
  PlayClick();
  SetScreen(HeroListType::Party);
}

void HeroListMgr::Tab_Book() {
  PlayClick();
  // Show builds the book's list anew, so the sorting has to follow it.
  HeroViewMgr::Instance()->Show();
  HeroViewMgr::Instance()->Sort(_Sort);
  SetScreen(HeroListType::Book);
}

void HeroListMgr::Tab_Kizuna() {
  PlayClick();
  TeamColorMgr::Instance()->Show(PartyEffectType::None);
  SetScreen(HeroListType::Kizuna);
}

void HeroListMgr::Click_Filter() {
  PlayClick();
  SelectParticleOnOff(false);
  HeroListFilterMgr::Instance()->Show(_ListType);
}

void HeroListMgr::Click_Help() {
  PlayClick();
  HeroInfoHelpMgr::Instance()->Show(HelpInfoType::Grade);
}

void HeroListMgr::Click_Close() {
  PlayClick();
  SelectNumAndEffect(-1);
  BottomUIMgr::Instance()->Click_Close();
  HeroViewMgr::Instance()->Close();
  TeamColorMgr::Instance()->Close();
  PlayerMgr::Instance()->CheckHeroClear();
  // The list is swapped for an empty one before it runs, so an action added meanwhile is kept for
  // the next close.
  std::exchange(VisibleAction, {})();
  Close();
}

// ---- The line-up ----

void HeroListMgr::LoadLineUp() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  for (int slot = 0; slot < kPartySize; ++slot) {
    // A type other than the colosseum and the tower falls through to the normal line-up.
    _HeroSlot[slot] = _PartyType == PartyType::Colosseum ? player.GetColosseumHeroSlot(slot)
                      : _PartyType == PartyType::Tower   ? player.GetTowerHeroSlot(slot)
                                                         : player.GetHeroSlot(slot);
  }
}

void HeroListMgr::SetParty() {
  _Label[PartyOK]->SetText(TextOf(kConfirmText));
  for (int slot = 0; slot < kPartySize; ++slot) {
    _PartyItem[slot]->SetItem(slot);
    _PartyItem[slot]->LevelOnOff(ShowsLevels());
  }
}

void HeroListMgr::SelectNumAndEffect(int slot) {
  SelectParticleOnOff(false);
  // The particles go off while _Selected still names the old slot and on once it names the new
  // one; reversing this would leave the old slot lit. With slot 2 selected, tapping 2 gives -1 and
  // tapping 1 gives 1.
  _Selected = slot == _Selected ? -1 : slot;
  SelectParticleOnOff(true);
  if (_ListType == HeroListType::Party) ChangeHeroListData();
}

void HeroListMgr::SelectParticleOnOff(bool on) {
  // With nothing selected _Selected is -1, which must not be used as an index.
  if (_Selected >= 0) _PartyItem[_Selected]->CheckParticleOnOff(on);
}

void HeroListMgr::ChangeHeroListData() {
  hint_->SetText(TextOf(_Selected < 0 ? kPickSlotText : kPickHeroText));
  _DynamicScroll[0]->ChangeItemData();
}

void HeroListMgr::ChangeHero(int hero) {
  if (_Selected < 0) return;
  const int replaced = _HeroSlot[_Selected];
  // Makes the change a swap when the hero already stands in another slot. With {5, 8, 3, -1}, slot
  // 0 selected and hero 3 chosen, this line gives {5, 8, 5, -1} and the next {3, 8, 5, -1}. A hero
  // from outside the line-up matches nothing here and simply takes the slot.
  std::ranges::replace(_HeroSlot, hero, replaced);
  _HeroSlot[_Selected] = hero;
  // Moves empty slots to the end and keeps the heroes' order. Putting hero 5 of {5, 8, 3, -1} into
  // slot 3 leaves {-1, 8, 3, 5}, which becomes {8, 3, 5, -1}.
  std::ranges::stable_partition(_HeroSlot, [](int member) { return member >= 0; });

  SetParty();
  SelectNumAndEffect(-1);
  Refresh();
}

bool HeroListMgr::HasHeroInParty(int hero) const { return std::ranges::count(_HeroSlot, hero) > 0; }

void HeroListMgr::CheckInParty(int hero) {
  if (isOpen && HasHeroInParty(hero)) SetParty();
}

void HeroListMgr::Click_OK() {
  PlayClick();
  if (_PartyType == PartyType::Normal) return AllowParty();
  // An empty line-up is not accepted for the colosseum or the tower: the editor stays open and
  // nothing is saved. The normal party has already branched off above.
  if (_HeroSlot == PlayerMgr::kEmptyLineUp) return;
  _PartyType == PartyType::Colosseum ? AllowColosseumParty() : AllowTowerParty();
}

void HeroListMgr::AllowParty() {
  PlayerMgr& player = *PlayerMgr::Instance();
  Click_Close();
  // The loop is bounded by the field's hero count, not by kPartySize. The slots are written before
  // CheckTeamColor and the network update, as neither is handed the line-up.
  for (int slot = 0; slot < UnitMgr::Instance()->GetHeroMgrCnt(); ++slot) player.SetHeroSlot(slot, _HeroSlot[slot]);
  player.CheckTeamColor();
  NetworkMgr::Instance()->UpdatePlayerHeroSlot();
  SystemMgr::Instance()->MoveScene("Stage", false);
}

void HeroListMgr::AllowColosseumParty() {
  PlayerMgr& player = *PlayerMgr::Instance();
  Close();
  // Same order as for the normal party: slots, team colour, network. The info window is redrawn
  // last, when the new line-up is in place.
  for (int slot = 0; slot < kPartySize; ++slot) player.SetColosseumHeroSlot(slot, _HeroSlot[slot]);
  player.CheckColosseumTeamColor();
  NetworkMgr::Instance()->UpdateColosseum();
  ColosseumInfoMgr::Instance()->SetScreen();
}

void HeroListMgr::AllowTowerParty() {
  PlayerMgr& player = *PlayerMgr::Instance();
  Close();
  for (int slot = 0; slot < kPartySize; ++slot) player.SetTowerHeroSlot(slot, _HeroSlot[slot]);
  player.CheckTowerTeamColor();
  NetworkMgr::Instance()->UpdatePlayerTowerHeroSlot();
  TowerInfoMgr::Instance()->SetScreen();
}

// ---- The roster ----

void HeroListMgr::SetSortPopup() {
  // The entries must stand in the order of HeroSortingType, because Change_Sort casts the chosen
  // index straight to it.
  _SortPopup->choices = {TextOf(kByLevelText), TextOf(kByGradeText), TextOf(kByStarsText)};
  _SortPopup->SetValue(TextOf(kByLevelText));
  Refresh();
}

void HeroListMgr::Change_Sort() {
  _Sort = static_cast<HeroSortingType>(_SortPopup->Index());
  Refresh();
  HeroViewMgr::Instance()->Sort(_Sort);
}

void HeroListMgr::AllowFilter(int raceChoice, int classChoice) {
  _Race = kRaceChoices[raceChoice];
  _Class = kClassChoices[classChoice];
  Refresh();
}

void HeroListMgr::Refresh() {
  // Callers need not check whether the editor is open; while it is closed the old list stays as it
  // was.
  if (!isOpen) return;
  GetList();
  Sorting();
}

// Heroes not owned are listed too; their cells stay hidden.
void HeroListMgr::GetList() { _HeroList = ListHeroes(_Race, _Class); }

void HeroListMgr::Sorting() {
  std::ranges::sort(_HeroList, HeroCompare{_Sort});
  ShowRoster();
}

void HeroListMgr::ShowRoster() {
  _DynamicScroll[0]->ShowFromStart(_HeroList.Count());
  // This is also true for an empty list, so a filter that matches no hero at all brings up the
  // notice too.
  nobody_->SetShown(
      std::ranges::none_of(_HeroList, [](int hero) { return PlayerMgr::Instance()->GetHeroLv(hero) >= 0; }));
  ChangeHeroListData();
}

HeroListItem* HeroListMgr::GetHeroListItem(int position) const {
  // The cast relies on the roster's cells being HeroListItems. A null stays null through it.
  return static_cast<HeroListItem*>(_DynamicScroll[0]->GetItem(position));
}

}  // namespace tenfold
