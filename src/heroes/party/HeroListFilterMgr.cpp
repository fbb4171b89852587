/*
 * Shows the filter panel of the editor's current tab, keeps its ticks and applies them on
 * confirmation. A button reports its number to the popup, which hands it to the panel picked by
 * curListType; the panel splits the number into a group and a place in that group. Click_OK turns
 * the places into a filter for the roster, the book or the party effects. The ticks outlast the
 * popup and are cleared when the editor runs its VisibleAction.
 */
#include "heroes/party/HeroListFilterMgr.h"

#include "core/device/ResourceMgr.h"
#include "heroes/party/HeroListMgr.h"
#include "heroes/party/HeroViewMgr.h"
#include "heroes/party/TeamColorMgr.h"

namespace tenfold {
namespace {

// Indexed by the ticked button's place, so the order must match the button numbers set in the
// layout.
constexpr Array<PartyEffectType, 4> kEffectChoices{
    {PartyEffectType::Apply, PartyEffectType::Race, PartyEffectType::Class, PartyEffectType::Kizuna}};

// A panel's buttons are numbered through: the classes follow the races as a second group.
constexpr int kGroupSize = kRaceChoices.Count();
enum Group { FirstGroup, ClassGroup, GroupCount };

/// A button of a panel.
class FilterItem final : public Component {
 public:
  void Bind(Binder& layout) override {
    layout.Setting("number", _Num);
    layout.Field("_checkObj", _checkObj);
    layout.Handler("OnClick", &FilterItem::OnClick);
  }

  void OnOff(bool ticked) { _checkObj->SetShown(ticked); }

 private:
  void OnClick() {
    PlayClick();
    HeroListFilterMgr::Instance()->SelectNumAndEffect(_Num);
  }

  Ref<Object> _checkObj;
  int _Num = 0;
};

}  // namespace

class HeroListFilterMgr::Filter final : public Component {
 public:
  void Bind(Binder& layout) override { layout.Field("_FilterItems", _FilterItems); }
  void Tick(int button) {
    // With groups of 5, for example, button 7 is place 2 of group 1. The new tick replaces that
    // group's old one and leaves the other group alone.
    _Selected[button / kGroupSize] = button % kGroupSize;
    ShowTicks();
  }

  void Clear() {
    // Zero is the first place, so a cleared panel still has the first button of each group ticked.
    _Selected = {};
    ShowTicks();
  }

  /// The ticked button's place within that group.
  int Choice(int group) const { return _Selected[group]; }

 private:
  void ShowTicks() {
    for (int button = 0; button < _FilterItems.Count(); ++button) {
      _FilterItems[button]->OnOff(Choice(button / kGroupSize) == button % kGroupSize);
    }
  }

  List<Ref<FilterItem>> _FilterItems;
  Array<int, GroupCount> _Selected{};
};

namespace {

const LayoutClass<FilterItem> kFilterItem("FilterItem");
const LayoutClass<HeroListFilterMgr::Filter> kFilter("FilterPanel");
const LayoutClass<HeroListFilterMgr> kHeroListFilterMgr("HeroListFilterMgr");

}  // namespace

void HeroListFilterMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Filter", _Filter);
  layout.Handler("Click_OK", &HeroListFilterMgr::Click_OK);
  layout.Handler("Click_Close", &HeroListFilterMgr::Click_Close);
}

void HeroListFilterMgr::Show(HeroListType tab) {
  Open();
  // The panels' texts and their buttons' numbers are the layout's.
  if (!notInit) {
    // Runs on the first Show only. The flag is true once this has been done, so reopening the
    // popup keeps the ticks.
    FilterClear();
    notInit = true;
  }
  HeroListMgr::Instance()->VisibleAction.Add({this, &HeroListFilterMgr::FilterClear});
  // Button clicks, Click_OK and Click_Close all find their panel through this, so it must name the
  // panel that is shown.
  curListType = tab;
  _Filter[tab]->Owner().SetShown(true);
}

void HeroListFilterMgr::SelectNumAndEffect(int button) { _Filter[curListType]->Tick(button); }

void HeroListFilterMgr::FilterClear() {
  for (const Ref<Filter>& panel : _Filter) panel->Clear();
}

void HeroListFilterMgr::Click_OK() {
  const Filter& panel = *_Filter[curListType];
  switch (curListType) {
    case HeroListType::Party:
      // The editor takes places and looks up the values itself, whereas the book is given the
      // values.
      HeroListMgr::Instance()->AllowFilter(panel.Choice(FirstGroup), panel.Choice(ClassGroup));
      break;
    case HeroListType::Book: {
      HeroViewMgr& book = *HeroViewMgr::Instance();
      book._Race = kRaceChoices[panel.Choice(FirstGroup)];
      book._Class = kClassChoices[panel.Choice(ClassGroup)];
      book.GetList();
      book.SetList(true);
      break;
    }
    case HeroListType::Kizuna:
      TeamColorMgr::Instance()->Show(kEffectChoices[panel.Choice(FirstGroup)]);
      break;
  }
  Click_Close();
}

void HeroListFilterMgr::Click_Close() {
  PlayClick();
  _Filter[curListType]->Owner().SetShown(false);
  // Lights the selected slot again, which the editor's Click_Filter put out before opening this
  // popup.
  HeroListMgr::Instance()->SelectParticleOnOff(true);
  Close();
}

}  // namespace tenfold
