#pragma once

#include "core/base/ScrollPopup.h"
#include "core/widgets/Tabs.h"
#include "heroes/party/Roster.h"
#include "host/runtime/Color.h"

namespace tenfold {

class Button;
class DropDown;
class HeroListItem;
class Label;
class PartyItem;

/// The party editor: four slots over the roster, with the hero book and the party effects as further tabs. It works
/// on a copy of a line-up, which only the confirm button saves.
class HeroListMgr final : public ScrollPopup<HeroListMgr> {
 public:
  void Show(PartyType party);
  void Click_OK();
  void Click_Close();
  void Tab_Party();
  void Tab_Book();
  void Tab_Kizuna();
  void Click_Filter();
  void Click_Help();

  /// -1, or the slot that is selected already, clears the selection.
  void SelectNumAndEffect(int slot);
  void SelectParticleOnOff(bool on);
  /// Puts the hero into the selected slot, if there is one.
  void ChangeHero(int hero);
  bool HasHeroInParty(int hero) const;
  /// Only the normal line-up fights at its heroes' own levels.
  bool ShowsLevels() const { return _PartyType == PartyType::Normal; }
  /// Redraws the slot of a hero who has grown.
  void CheckInParty(int hero);

  void Refresh();
  /// Takes places in kRaceChoices and kClassChoices.
  void AllowFilter(int raceChoice, int classChoice);
  /// The roster cell that shows that position, or null.
  HeroListItem* GetHeroListItem(int position) const;

  void Bind(Binder& layout) override;

  ActionList VisibleAction;  // Run once, by the next Click_Close.
  Array<Ref<PartyItem>, kPartySize> _PartyItem;
  Ref<Object> _ButtonOK;
  Array<int, kPartySize> _HeroSlot{};
  int _Selected = -1;
  PartyType _PartyType = PartyType::Normal;
  List<int> _HeroList;

 private:
  /// Caption of the tabs not chosen; the chosen one's is black.
  static constexpr Color buttonColor = kSandCaption;
  enum Labels { Title, PartyOK, LabelCount };
  using OnOff = Button;

  void SetScreen(HeroListType tab);
  void LoadLineUp();
  void SetParty();
  void ChangeHeroListData();

  void AllowParty();
  void AllowColosseumParty();
  void AllowTowerParty();

  void SetSortPopup();
  void Change_Sort();
  void GetList();
  void Sorting();
  void ShowRoster();

  Array<Ref<Label>, LabelCount> _Label;
  Ref<Label> hint_;  // what to tap next
  Array<Ref<OnOff>, 3> _OnOff;
  Ref<Object> partyPage_;
  Ref<Object> nobody_;
  Ref<DropDown> _SortPopup;
  HeroListType _ListType = HeroListType::Party;
  ClassType _Class = ClassType::All;
  RaceType _Race = RaceType::All;
  HeroSortingType _Sort = HeroSortingType::Level;
};

}  // namespace tenfold
