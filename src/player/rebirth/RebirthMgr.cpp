/*
 * Trades hero levels, fairy levels and gold for rebirth stones. Offer records the chosen kind in
 * _IsAdsReward and _IsDiamondReward and asks for a confirmation; RebirthOK reads the same two
 * fields, takes the price of a paid rebirth, logs it and calls DataReset. Free_RebirthBonus goes
 * to DataReset directly, with no question, price or log entry. Receivable depends on both fields,
 * so they must be set before it is called.
 */
#include "player/rebirth/RebirthMgr.h"

#include "battle/stage/StageMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/popups/TwoButtonMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/tutorial/TutorialMgr.h"
#include "modes/boss/BossMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<RebirthMgr> kRebirthMgr("RebirthMgr");

constexpr int kQuestionText = 73;
constexpr int kRebirthText = 74;
constexpr int kDoubleStonesText = 76;
constexpr int kTitleText = 774;
constexpr int kRebornTitleText = 1747;
constexpr int kRebornText = 1748;
constexpr int kInfoText = 2546;

// Leaving a scene pays what its fight has gathered, which would carry gold into the new life.
void DropBattleGains() {
  if (StageMgr::Instance()) StageMgr::Instance()->ResetData();
  if (BossMgr::Instance()) BossMgr::Instance()->ResetData();
}

}  // namespace

void RebirthMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Button", _Button);
  layout.Handler("Click_Rebirth", &RebirthMgr::Click_Rebirth);
  layout.Handler("Click_RebirthBonus", &RebirthMgr::Click_RebirthBonus);
  layout.Handler("Click_Close", &RebirthMgr::Click_Close);
}

void RebirthMgr::Show() {
  Open();
  _Label[Title]->SetText(TextOf(kTitleText));
  _Label[Info]->SetText(TextOf(kInfoText));
  _Label[Cancel]->SetText(TextOf(kCancelText));
  _Label[Normal]->SetText(TextOf(kRebirthText));
  _Label[Paid]->SetText(TextOf(kRebirthText) + "+");
  _Label[PaidInfo]->SetText(TextOf(kDoubleStonesText));
  const bool guided = TutorialMgr::Instance() && TutorialMgr::Instance()->IsShowing();
  // While the tutorial is showing, the button works whatever cash the player has.
  _Button->SetUsable(guided || PlayerMgr::Instance()->GetResource(PaymentType::FreeCash) >= _RebirthCost);
}

RebirthMgr::Stones RebirthMgr::Receivable() const {
  Stones stones;
  PlayerMgr::Instance()->GetReceivableResurrectionStone(stones.base, stones.bonus, _IsAdsReward, _IsDiamondReward);
  return stones;
}

void RebirthMgr::Offer(bool paid) {
  PlayClick();
  _IsAdsReward = 0;
  _IsDiamondReward = paid;
  const auto [base, bonus] = Receivable();
  TwoButtonMgr::Instance()->Show({this, &RebirthMgr::RebirthOK}, {}, kOkText, kCancelText, kTitleText,
                                 TextLookup::GetLanguage({kQuestionText, base, bonus}) + "\n");
}

void RebirthMgr::RebirthOK() {
  PlayerMgr& player = *PlayerMgr::Instance();
  // Worked out again from the fields that Offer left, since the confirmation passes no amounts.
  const auto [base, bonus] = Receivable();
  // A free rebirth skips the payment. If a paid one cannot be paid for, it ends here, before the
  // log and the reset, and the player loses nothing.
  if (_IsDiamondReward && !player.UseResource(PaymentType::FreeCash, _RebirthCost)) return;
  // Has to come before DataReset, which moves the player to another stage.
  NetworkMgr::Instance()->UpdateResurrectionLog(player.GetStageFull(), _IsAdsReward, _IsDiamondReward, base + bonus);
  DataReset(base, bonus);
}

void RebirthMgr::Free_RebirthBonus() {
  PlayClick();
  _IsAdsReward = 0;
  // Set as for a paid rebirth, so the bonus and the tracker's entry match one, though no cash is
  // taken.
  _IsDiamondReward = 1;
  const auto [base, bonus] = Receivable();
  DataReset(base, bonus);
}

void RebirthMgr::DataReset(double _BaseValue, double _BonusValue) {
  // Both callers fix the amounts beforehand, so the resets below cannot change them. A base of 100
  // and a bonus of 100 pay 200.
  const double stones = _BaseValue + _BonusValue;
  PlayerMgr& player = *PlayerMgr::Instance();
  player.ResetAllHeroLv();
  player.ResetFairyLv();
  player.ResetResource(PaymentType::Gold);
  player.SetStage(player.GetRebirthStage(), true);
  player.AddResource(PaymentType::RebirthStone, stones, true);
  player.AddResurrection();
  player.AutoCollectFairy();
  PrefsMgr::Instance()->SetBossAuto(0);

  BottomUIMgr::Instance()->Click_Close();
  // Must stand before MoveScene, as it is leaving the scene that pays out.
  DropBattleGains();
  SystemMgr::Instance()->Tracker_ResurrectionType(!_IsDiamondReward);
  SystemMgr::Instance()->MoveScene("Stage", false);
  OneButtonMgr::Instance()->Show({}, kOkText, kRebornTitleText, kRebornText, ItemType::Goods, PaymentType::RebirthStone,
                                 stones, 0);
  Close();
}

void RebirthMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
