/*
 * Greets the returning player by the hour and then pays out the offline gains. Show starts the
 * speech in OfflineRewardText, which calls OfflineReward after its last page. That pays the gold,
 * opens the summary and adds any stages, and the summary's button calls Close, which moves on to
 * the stage.
 */
#include "player/offline/OfflineRewardEffect.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/TransparentButtonMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "net/protocol/NetworkMgr.h"
#include "player/offline/OfflineGains.h"
#include "player/offline/OfflineRewardText.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<OfflineRewardEffect> kOfflineRewardEffect("OfflineRewardEffect");

constexpr int kTitleText = 527;
constexpr int kSummaryText = 528;
constexpr int kCollectText = 2387;
constexpr int kOfflineTreasure = 17;
constexpr int kTimeUnits = 2;
constexpr int kDawn = 7, kNoon = 12;

struct Greeting {
  int text;
  int voice;
};

Greeting GreetingAt(int hour) {
  constexpr Greeting kMorning{2388, 389}, kNight{2389, 391}, kDay{2390, 390};
  // Hour 6 still gives kNight, 7 to 11 give kMorning, and 12 to 23 give kDay, evenings included.
  return hour < kDawn ? kNight : hour < kNoon ? kMorning : kDay;
}

std::string Summary(const OfflineGains& gains, int stage) {
  // Stages are stored from 0 and shown from 1: stage 9 with 45 gained reads as 10 to 55.
  return Format(TextOf(kSummaryText), SystemMgr::GetDateTime(gains.seconds, kTimeUnits),
                SystemMgr::GetDoubleString(gains.gold, false), stage + 1, stage + gains.stages + 1);
}

}  // namespace

void OfflineRewardEffect::Show() {
  Open();
  SetScreen();
}

void OfflineRewardEffect::SetScreen() {
  const int hour = Service<WallClock>().Local().hour;
  const Greeting greeting = GreetingAt(hour);
  ResourceMgr::Instance()->PlaySound("Voice", greeting.voice);
  OfflineRewardText::Instance()->Show({this, &OfflineRewardEffect::OfflineReward}, {greeting.text});
}

void OfflineRewardEffect::OfflineReward() {
  OfflineRewardText::Instance()->Close();
  PlayerMgr& player = *PlayerMgr::Instance();
  // Taken once, before anything is paid, so that the payout and the summary use the same figures.
  const OfflineGains gains = OfflineGains::Until(SystemMgr::GetTimestamp(), player);
  player.AddResource(PaymentType::Gold, gains.gold, true);
  player.StartFairyWork();
  // The summary is put together before AddStage below, because it needs the stage the player set
  // out from.
  TransparentButtonMgr::Instance()->Show({this, &OfflineRewardEffect::Close}, kCollectText, kTitleText,
                                         Summary(gains, player.GetStageFull()), gains.gold);
  // Without stages there are no boxes either, since Until counts boxes only when some stage was
  // gained.
  if (gains.stages == 0) return;

  if (gains.boxes > 0) NetworkMgr::Instance()->InsertMail(0, 0, ItemType::Treasure, kOfflineTreasure, gains.boxes);
  player.AddStage(true, gains.stages, true);
  player.SetPoint(gains.stages);
}

void OfflineRewardEffect::Close() { SystemMgr::Instance()->MoveScene("Stage", false); }

}  // namespace tenfold
