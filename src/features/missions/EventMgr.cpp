#include "features/missions/EventMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {
const LayoutClass<EventMgr> kEventMgr("EventMgr");
const LayoutClass<EventItem> kEventItem("EventItem");
const LayoutClass<EventMission> kEventMission("EventMission");
}  // namespace

void EventMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Tabs", _Tabs);
  layout.Field("_Badges", _Badges);
  layout.Field("_Labels", _Labels);
  layout.Field("_FinalReward", _FinalReward);
  layout.Handler("Tab_Day", &EventMgr::Tab_Day);
  layout.Handler("Click_Close", &EventMgr::Click_Close);
}

void EventMgr::Show() {
  Open();
  SetScreen();
}

void EventMgr::SetScreen() {
  constexpr int kEndsText = 572;
  _Labels[End]->SetText(Format("{0} {1}", TextOf(kEndsText), PlayerMgr::Instance()->GetEventEndDate().ToString()));
  Tab_Day(0);
}

void EventMgr::Tab_Day(int day) {
  constexpr int kTodayText = 3320;
  constexpr int kNotYetText = 3321;
  const int today = PlayerMgr::Instance()->GetEventDays();
  PlayClick();
  _Selected = day;
  for (int tab = 0; tab < _Tabs.Count(); ++tab) _Tabs[tab]->SetSprite(tab == _Selected ? "Tab_on" : "Tab_off");
  _Labels[Today]->SetText(Format(TextOf(day < today ? kTodayText : kNotYetText), today, day + 1));
  _DynamicScroll[0]->ShowFromStart(CSVMgr::Instance()->GetEventCount(_Selected + 1));
  Refresh();
}

void EventMgr::Refresh() {
  constexpr int kFinalDailyType = 0;
  PlayerMgr& player = *PlayerMgr::Instance();
  player.UpdateEventCheckable();
  for (int day = 0; day < _Badges.Count(); ++day) _Badges[day]->SetShown(player.GetEventCheckable(day + 1));
  _FinalReward->Show(CSVMgr::Instance()->GetEventIDX(kFinalDailyType, 0));
  _DynamicScroll[0]->ChangeItemData();
}

void EventMgr::Click_Close() {
  PlayClick();
  Close();
}

void EventItem::SetScreen() {
  Owner().Get<EventMission>().Show(CSVMgr::Instance()->GetEventIDX(EventMgr::Instance()->_Selected + 1, _Num));
}

void EventMission::Bind(Binder& layout) {
  layout.Field("_Labels", _Labels);
  layout.Field("_RewardIcon", _RewardIcon);
  layout.Field("_ProgressBar", _ProgressBar);
  layout.Field("_RewardButton", _RewardButton);
  layout.Field("_Claimed", _Claimed);
  layout.Handler("Click_Reward", &EventMission::Click_Reward);
}

void EventMission::Show(int mission) {
  constexpr int kPiecesText = 560;
  const CSVMgr& sheets = *CSVMgr::Instance();
  const PlayerMgr& player = *PlayerMgr::Instance();
  _EventIDX = mission;

  const int value = player.GetEventValueFromIDX(mission);
  const int target = sheets.GetEventAchivementValue(mission);
  _Labels[Name]->SetText(sheets.GetEventName(mission));
  _Labels[Description]->SetText(Format(sheets.GetEventDescription(mission), target));
  _Labels[Progress]->SetText(Format("{0} / {1}", value, target));
  _ProgressBar->SetValue(static_cast<float>(value) / static_cast<float>(target));

  const int kind = sheets.GetEventRewardType(mission);
  const int id = sheets.GetEventRewardIDX(mission);
  const std::string amount = RewardPicture::AmountText(kind, id, sheets.GetEventRewardCount(mission));
  _RewardIcon->Show(kind, id, amount + TextOf(kPiecesText));

  _Claimed->SetShown(player.GetEventCheck(mission));
  _RewardButton->SetShown(!player.GetEventCheck(mission));
  _RewardButton->SetSprite(IsClaimable() ? "ButtonGold" : "ButtonGrey");
}

bool EventMission::IsClaimable() const {
  const PlayerMgr& player = *PlayerMgr::Instance();
  return !player.GetEventCheck(_EventIDX) &&
         player.GetEventValueFromIDX(_EventIDX) >= CSVMgr::Instance()->GetEventAchivementValue(_EventIDX);
}

void EventMission::Click_Reward() {
  PlayClick();
  if (!IsClaimable()) return;
  PlayerMgr::Instance()->CompleteEventCheck(_EventIDX);
  EventMgr::Instance()->Refresh();
}

}  // namespace tenfold
