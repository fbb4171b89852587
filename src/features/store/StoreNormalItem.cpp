#include "features/store/StoreNormalItem.h"

#include <algorithm>

#include "core/device/ResourceMgr.h"
#include "features/store/StoreMgr.h"
#include "heroes/gacha/GachaPercentMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "hud/tutorial/TutorialMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/state/StateServices.h"
#include "services/ads/VungleMgr.h"
#include "services/analytics/SocialEvents.h"

namespace tenfold {

using namespace state_services;

namespace {

const LayoutClass<StoreNormalItem> kStoreNormalItem("StoreNormalItem");

constexpr int kCountdownText = 15;
constexpr int kFreeText = 558;
constexpr int kWatchVideoText = 573;
constexpr int kFirstLimitText = 2126;  // one for each period a reset item has
constexpr int kOddsText = 2384;

constexpr int kGachaSheetTab = 3;
constexpr std::string_view kPriceFormat = "{0:#,###}";  // a price of 0 writes nothing

// Hours and minutes, or under an hour minutes and seconds. Never below zero: while the game's clock stands still, the
// player's tick refills no charge, and the time left would read as negative hours and minutes.
std::string Countdown(double seconds, int text) {
  constexpr int kHour = 3600;
  const int whole = std::max(ToInt(seconds), 0);
  const int smallUnits = whole >= kHour ? whole / 60 : whole;
  return Format(TextOf(text), smallUnits / 60, smallUnits % 60);
}

}  // namespace

void StoreNormalItem::Bind(Binder& layout) {
  StorePackageItem::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Handler("Click_Gacha", &StoreNormalItem::Click_Gacha);
}

void StoreNormalItem::SetScreen() {
  _tabNum = StoreMgr::Instance()->GetTabNum();
  _PackageID = Csv().GetStore_NormalPackageID(_tabNum, _Num);
  _ProductID = Csv().GetStore_NormalProductID(_tabNum, _Num);
  _resetItemID = Csv().GetStore_NormalRI_IDX(_tabNum, _Num);
  _chargeItemID = Csv().GetStore_NormalCI_IDX(_tabNum, _Num);
  _purchaseLimitType = Csv().GetPurchaseLimitType(_resetItemID);
  SetPrice(Csv().GetStore_NormalPriceIDX(_tabNum, _Num), Csv().GetStore_NormalPriceValue(_tabNum, _Num, kPrice),
           Csv().GetStore_NormalPriceValue(_tabNum, _Num, kWonPrice), kPriceFormat);

  _Label[Name]->SetText(Csv().GetStore_NormalName(_tabNum, _Num));
  _Label[Info]->SetText(GetStoreDescription());
  _Label[GachaPercent]->SetText(TextOf(kOddsText));
  _Texture->SetTexture(ResourceMgr::Instance()->GetTexture("Store", Csv().GetStore_NormalTextureIDX(_tabNum, _Num)));
  _Obj[Badge]->SetShown(Csv().GetStore_NormalUp(_tabNum, _Num) > 0);
  _Obj[Limit]->SetShown(_resetItemID >= 0);
  _Obj[Gacha]->SetShown(_tabNum == kGachaSheetTab);
  _Obj[Free]->SetShown(_BuyType == BuyType::Ads);
  // Restarted at each binding, so that a row that the list has moved onto another product shows that product at once,
  // not the last one's price and limits for up to a second.
  RestartRoutine("KeepCurrent", KeepCurrent());
}

std::string StoreNormalItem::GetStoreDescription() const {
  double gold = 0;
  for (int line = 0; line < Csv().GetPackageCnt(); ++line) {
    if (Csv().GetPackageType(_PackageID, line) == ItemType::Goods &&
        Csv().GetPackageID(_PackageID, line) == PaymentType::Gold) {
      gold += PlayerMgr::Instance()->GetRewardGoldWhenBuyProduct(_PackageID, line);
    }
  }
  return Format(Csv().GetStore_NormalDescription(_tabNum, _Num), SystemMgr::GetDoubleString(gold, false));
}

Routine StoreNormalItem::KeepCurrent() {
  for (;;) {
    UpdateContents();
    co_await RealSeconds(1);
  }
}

void StoreNormalItem::UpdateContents() {
  _Label[RemainTime]->SetText("");
  _Label[LimitCount]->SetText("");
  // The tutorial lifts the button as it is, so its look stays.
  if (StoreMgr::Instance()->_IsGachaFree) return SetCaption(TextOf(kFreeText), "Empty");

  const PlayerMgr& player = *PlayerMgr::Instance();
  if (_resetItemID >= 0) {
    const int bought = player.GetResetItem(_resetItemID);
    const int most = Csv().GetResetItemMax(_resetItemID);
    const int period = Csv().GetResetItemReset(_resetItemID);
    _Label[LimitCount]->SetText(Format(TextOf(kFirstLimitText + period), bought, most));
    if (bought >= most) return ShowUnavailable(TextOf(kSoldOutText));
  }
  if (_chargeItemID >= 0 && player.GetChargedItem(_chargeItemID) <= 0) {
    SetRemainTimeLabel(SecondsToNextCharge(), kCountdownText);
    return ShowUnavailable("");
  }
  ShowPrice(kWatchVideoText);
}

double StoreNormalItem::SecondsToNextCharge() const {
  return PlayerMgr::Instance()->GetChargedTime(_chargeItemID) + Csv().GetChargedItemTime(_chargeItemID) - Now();
}

void StoreNormalItem::SetRemainTimeLabel(double _RemainTime, int _Language) {
  _Label[RemainTime]->SetText(Countdown(_RemainTime, _Language));
}

std::string StoreNormalItem::GetRemainChargedTime() const {
  return _chargeItemID < 0 ? "None" : Countdown(SecondsToNextCharge(), kCountdownText);
}

void StoreNormalItem::Click_Buy() {
  PlayClick();
  // Those who test the video network need not wait for a row to come back.
  if (!IsOnSale() && VungleMgr::Instance()->vungleMode == VungleMgr::VungleMode::Live) return;
  if (social_events::IsLoggedIn()) LogInitiateCheckoutEvent(ToText(_tabNum), BuyTypeName(), _Num, _PriceValue);
  Checkout(_Label[Name]->Text());
}

void StoreNormalItem::LogInitiateCheckoutEvent(const std::string& contentId, const std::string& contentType,
                                               int numItems, double totalPrice) {
  social_events::InitiatedCheckout(contentId, contentType, numItems, totalPrice);
}

void StoreNormalItem::BuyPackage() {
  LogVideoPurchase();
  StoreMgr::CountPurchase(_resetItemID, _chargeItemID);
  PlayerMgr::Instance()->UpdateLimitedNormalItemResetTime(_tabNum, _Num);
  ThankAndGive(Csv().GetStore_NormalBuyTextIDX(_tabNum, _Num));
  // At once, or a second purchase past the limit would go through in the second before the row's own redraw.
  ChangeItemData();
}

void StoreNormalItem::BuyOK() {
  if (_PriceValue > 0 && PlayerMgr::Instance()->UseResource(_PriceIDX, _PriceValue)) {
    StoreMgr::Instance()->BuyPackage(_ProductID);
  }
}

void StoreNormalItem::Click_Gacha() {
  PlayClick();
  GachaPercentMgr::Instance()->Show(Csv().GetPackageID(_PackageID, 0), Csv().GetPackageValue(_PackageID, 0));
}

void StoreNormalItem::Tutorial_Gacha(bool fix) {
  constexpr int kElevenDrawPackage = 1;
  constexpr int kHeroesOnlyPackage = 2;
  PlayClick();
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  const std::string& tutorial = TutorialMgr::Instance()->_PlayingTutorial;
  if (tutorial == "GachaA") Network().UpdateGacha(kHeroesOnlyPackage, 1, fix);
  if (tutorial == "GachaC") Network().UpdateGacha(kElevenDrawPackage, 11, false);
}

}  // namespace tenfold
