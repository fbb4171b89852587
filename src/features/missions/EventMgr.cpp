/*
 * Shows the event's missions a day at a time, along with the final reward. SetScreen fills the
 * parts common to all days and then goes to the first day; ChooseDay sets _Selected and redraws
 * the scroll. Each row finds its mission from _Selected and its own position, and leaves display,
 * claiming and explaining to the EventMission on the same object.
 */
#include "features/missions/EventMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/Tabs.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

constexpr int kEndsText = 572;

/// A row of the open day's missions.
class EventItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    layout.Handler("Click_Reward", &EventItem::Click_Reward);
    layout.Handler("Click_Item", &EventItem::Click_Item);
  }

  void SetScreen() override {
    const CSVMgr& sheets = *CSVMgr::Instance();
    // Days count from 0 here but from 1 in the sheet, where type 0 belongs to the final reward.
    // With _Selected at 2, row 0 asks for the first mission of type 3.
    const int mission = sheets.GetEventIDX(EventMgr::Instance()->_Selected + 1, _Num);
    Card().Show(mission);
    Card().ShowReward(sheets.GetEventRewardType(mission), sheets.GetEventRewardIDX(mission), false);
  }
  void ChangeItemData() override { SetScreen(); }

 private:
  EventMission& Card() { return Owner().Get<EventMission>(); }
  void Click_Reward() { Card().Claim(); }
  void Click_Item() { Card().Explain(); }
};

const LayoutClass<EventMgr> kEventMgr("EventMgr");
const LayoutClass<EventItem> kEventItem("EventItem");

}  // namespace

void EventMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Tabs", _Tabs);
  layout.Field("_Labels", _Labels);
  layout.Field("_Locks", _Locks);
  layout.Field("finalReward", finalReward_);
  layout.Handler("Tab_Day1", &EventMgr::Tab_Day1);
  layout.Handler("Tab_Day2", &EventMgr::Tab_Day2);
  layout.Handler("Tab_Day3", &EventMgr::Tab_Day3);
  layout.Handler("Tab_Day4", &EventMgr::Tab_Day4);
  layout.Handler("Tab_Day5", &EventMgr::Tab_Day5);
  layout.Handler("Click_FinalReward", &EventMgr::Click_FinalReward);
  layout.Handler("Click_Item", &EventMgr::Click_Item);
  layout.Handler("Click_Close", &EventMgr::Click_Close);
}

void EventMgr::Show() {
  Open();
  SetScreen();
}

void EventMgr::SetScreen() {
  constexpr int kFinalDailyType = 0;
  const CSVMgr& sheets = *CSVMgr::Instance();
  // The locks are lifted before a day is chosen, because ChooseDay turns away a day whose lock is
  // showing.
  for (const Ref<Object>& lock : _Locks) lock->SetShown(false);
  // The final reward is the first entry of type 0, the type that no day uses.
  const int mission = sheets.GetEventIDX(kFinalDailyType, 0);
  finalReward_->Show(mission);
  UpdateRewardIcon(sheets.GetEventRewardType(mission), sheets.GetEventRewardIDX(mission));
  _Labels[End]->SetText(Format("{0} {1}", TextOf(kEndsText), PlayerMgr::Instance()->GetEventEndDate().ToString()));
  Tab_Day1();
}

void EventMgr::ChooseDay(int day) {
  PlayClick();
  // A locked day still gives the click sound, but the selection, tabs and rows stay as they are.
  if (_Locks[day]->IsShown()) return;
  // Set before the scroll is shown, since the rows read it while they draw; the other way round
  // they would list the previous day's missions.
  _Selected = day;
  UpdateTabSprite();
  _DynamicScroll[0]->ShowFromStart(CSVMgr::Instance()->GetEventCount(_Selected + 1));
}

void EventMgr::UpdateTabSprite() { ShowTabs(_Tabs, _Selected, {"Tab_on", "Tab_off"}); }

void EventMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
