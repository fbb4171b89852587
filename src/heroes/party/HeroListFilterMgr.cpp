#include "heroes/party/HeroListFilterMgr.h"

#include "core/device/ResourceMgr.h"
#include "heroes/party/HeroListMgr.h"
#include "heroes/party/HeroViewMgr.h"
#include "heroes/party/TeamColorMgr.h"

namespace tenfold {
namespace {

// What the buttons stand for, in their order. The classes follow the races as a second group.
constexpr Array<RaceType, 7> kRaces{{RaceType::All, RaceType::Human, RaceType::Elf, RaceType::Angel, RaceType::Demon,
                                     RaceType::Kemono, RaceType::Dragon}};
constexpr Array<ClassType, 4> kClasses{{ClassType::All, ClassType::Dealer, ClassType::Supporter, ClassType::Tanker}};
constexpr Array<PartyEffectType, 4> kEffectKinds{
    {PartyEffectType::Apply, PartyEffectType::Race, PartyEffectType::Class, PartyEffectType::Kizuna}};

constexpr int kGroupSize = kRaces.Count();

}  // namespace

/// Buttons in one or two groups, with one tick in each group.
class FilterPanel final : public Component {
 public:
  void Bind(Binder& layout) override { layout.Field("_checkObj", _checkObj); }
  void OnWake() override { ShowTicks(); }

  void Tick(int button) {
    _Selected[button / kGroupSize] = button % kGroupSize;
    ShowTicks();
  }

  void Clear() {
    _Selected = {};
    ShowTicks();
  }

  RaceType Race() const { return kRaces[_Selected[0]]; }
  ClassType Class() const { return kClasses[_Selected[1]]; }
  PartyEffectType EffectKind() const { return kEffectKinds[_Selected[0]]; }

 private:
  void ShowTicks() {
    for (int button = 0; button < _checkObj.Count(); ++button) {
      _checkObj[button]->SetShown(_Selected[button / kGroupSize] == button % kGroupSize);
    }
  }

  List<Ref<Object>> _checkObj;
  Array<int, 2> _Selected{};  // The ticked button's place within each group.
};

namespace {

const LayoutClass<FilterPanel> kFilterPanel("FilterPanel");
const LayoutClass<HeroListFilterMgr> kHeroListFilterMgr("HeroListFilterMgr");

}  // namespace

void HeroListFilterMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Filter", _Filter);
  layout.Handler("Click_OK", &HeroListFilterMgr::Click_OK);
  layout.Handler("Click_Close", &HeroListFilterMgr::Click_Close);
  layout.Handler("SelectNumAndEffect", &HeroListFilterMgr::SelectNumAndEffect);
}

void HeroListFilterMgr::Show(HeroListType tab) {
  Open();
  if (!std::exchange(clearsWithEditor_, true)) {
    HeroListMgr::Instance()->VisibleAction.Add({this, &HeroListFilterMgr::FilterClear});
  }
  curListType = tab;
  _Filter[tab]->Owner().SetShown(true);
}

void HeroListFilterMgr::SelectNumAndEffect(int button) {
  PlayClick();
  _Filter[curListType]->Tick(button);
}

void HeroListFilterMgr::FilterClear() {
  clearsWithEditor_ = false;
  for (const Ref<FilterPanel>& panel : _Filter) panel->Clear();
}

void HeroListFilterMgr::Click_OK() {
  const FilterPanel& panel = *_Filter[curListType];
  switch (curListType) {
    case HeroListType::Party:
      HeroListMgr::Instance()->AllowFilter(panel.Race(), panel.Class());
      break;
    case HeroListType::Book: {
      HeroViewMgr& book = *HeroViewMgr::Instance();
      book._Race = panel.Race();
      book._Class = panel.Class();
      book.GetList();
      book.SetList(true);
      break;
    }
    case HeroListType::Kizuna:
      TeamColorMgr::Instance()->Show(panel.EffectKind());
      break;
  }
  Click_Close();
}

void HeroListFilterMgr::Click_Close() {
  PlayClick();
  _Filter[curListType]->Owner().SetShown(false);
  HeroListMgr::Instance()->SelectParticleOnOff(true);
  Close();
}

}  // namespace tenfold
