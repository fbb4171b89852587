/*
 * Draws one event mission as a card and handles the two taps on it, the claim and the reward. Show
 * picks the sheet row and keeps it with its target; ShowReward, Claim and Explain work from that
 * stored row, so Show has to come first. Progress and the claimed flag are read from PlayerMgr,
 * names, targets and rewards from CSVMgr.
 */
#include "features/missions/EventMission.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<EventMission> kEventMission("EventMission");

constexpr int kUnitsText = 560;

}  // namespace

void EventMission::Bind(Binder& layout) {
  layout.Field("_Labels", _Labels);
  layout.Field("_ItemIcon", _ItemIcon);
  layout.Field("_ProgressBar", _ProgressBar);
  layout.Field("_RewardButton", _RewardButton);
  layout.Field("claimed", claimed_);
}

void EventMission::Show(int mission) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const PlayerMgr& player = *PlayerMgr::Instance();
  _EventIDX = mission;
  _AchivementValue = sheets.GetEventAchivementValue(mission);

  const int value = player.GetEventValueFromIDX(mission);
  _Labels[Name]->SetText(sheets.GetEventName(mission));
  _Labels[Description]->SetText(Format(sheets.GetEventDescription(mission), _AchivementValue));
  _Labels[Progress]->SetText(Format("{0} / {1}", value, _AchivementValue));
  // The casts come before the division: 3 of 10 gives 0.3, where whole numbers would give 0 until
  // the target is met.
  _ProgressBar->SetValue(static_cast<float>(value) / static_cast<float>(_AchivementValue));

  claimed_->SetShown(player.GetEventCheck(mission));
  _RewardButton->SetShown(!player.GetEventCheck(mission));
  _RewardButton->SetSprite(IsClaimable() ? "ButtonGold" : "ButtonGrey");
}

// Type and index come from the caller, but the count is looked up by the stored row, so both must
// belong to the same mission.
void EventMission::ShowReward(int rewardType, int rewardIdx, bool plainCount) {
  const int count = CSVMgr::Instance()->GetEventRewardCount(_EventIDX);
  const std::string amount = plainCount ? ToText(count) : RewardPicture::AmountText(rewardType, rewardIdx, count);
  _ItemIcon->Show(rewardType, rewardIdx, amount + TextOf(kUnitsText));
}

// The button's sprite and the claim share this test, which asks the player's state on each call.
// Reaching the target exactly is enough: 10 of 10 passes.
bool EventMission::IsClaimable() const {
  const PlayerMgr& player = *PlayerMgr::Instance();
  return !player.GetEventCheck(_EventIDX) && player.GetEventValueFromIDX(_EventIDX) >= _AchivementValue;
}

void EventMission::Claim() {
  PlayClick();
  if (!IsClaimable()) return;
  // The card stays as drawn until its day is opened again; the claimed flag is what a second tap meets.
  PlayerMgr::Instance()->CompleteEventCheck(_EventIDX);
}

void EventMission::Explain() {
  PlayClick();
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int type = sheets.GetEventRewardType(_EventIDX);
  if (type == ItemType::Exp) return;
  ToolTipMgr::Instance()->Show(_ItemIcon->Owner().WorldPosition(), type, sheets.GetEventRewardIDX(_EventIDX));
}

}  // namespace tenfold
