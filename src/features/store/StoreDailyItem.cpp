/*
 * Draws and sells one row of the daily packages, where _Num picks the row in the sheet. SetScreen
 * shows either a price or, while the package is running, the days left with the button made
 * unavailable. Click_Buy passes a row on sale to Checkout. BuyOK takes the price from a balance
 * and leaves the granting to StoreMgr, while BuyPackage takes no balance and starts the days
 * itself.
 */
#include "features/store/StoreDailyItem.h"

#include "core/device/ResourceMgr.h"
#include "features/store/StoreMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"
#include "player/state/StateServices.h"
#include "services/analytics/SocialEvents.h"

namespace tenfold {

using namespace state_services;

namespace {

const LayoutClass<StoreDailyItem> kStoreDailyItem("StoreDailyItem");

constexpr int kFreeText = 558;
constexpr int kDaysLeftText = 2130;
constexpr std::string_view kPriceFormat = "{0:n0}";

}  // namespace

void StoreDailyItem::Bind(Binder& layout) {
  StorePackageItem::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
}

void StoreDailyItem::SetScreen() {
  _PackageID = Csv().GetStore_DailyPackageID(_Num);
  _ProductID = Csv().GetStore_DailyProductID(_Num);
  SetPrice(Csv().GetStore_DailyPriceIDX(_Num), Csv().GetStore_DailyPriceValue(_Num, kPrice),
           Csv().GetStore_DailyPriceValue(_Num, kWonPrice), kPriceFormat);

  _Label[Name]->SetText(Csv().GetStore_DailyName(_Num));
  _Label[Info]->SetText(Csv().GetStore_DailyDescription(_Num));
  _Texture->SetTexture(ResourceMgr::Instance()->GetTexture("Store", Csv().GetStore_DailyTextureIDX(_Num)));

  // CheckStoreDaily is true while the package may still be bought, hence the negation.
  const bool owned = !PlayerMgr::Instance()->CheckStoreDaily(_PackageID);
  _Obj->SetShown(owned);
  if (!owned) {
    // Cleared because the same row may have shown another package's days left before.
    _Label[LimitCount]->SetText("");
    return ShowPrice(kFreeText);
  }
  _Label[LimitCount]->SetText(Format(TextOf(kDaysLeftText), PlayerMgr::Instance()->GetStoreDailyCnt(_PackageID)));
  ShowUnavailable(TextOf(kSoldOutText));
}

void StoreDailyItem::Click_Buy() {
  PlayClick();
  // A package that is still running has its button drawn as unavailable, so the click ends here
  // and cannot start a second purchase.
  if (!IsOnSale()) return;
  if (social_events::IsLoggedIn()) LogInitiateCheckoutEvent(BuyTypeName(), _Num, _PriceValue);
  Checkout(_Label[Name]->Text());
}

void StoreDailyItem::LogInitiateCheckoutEvent(const std::string& contentType, int numItems, double totalPrice) {
  social_events::InitiatedCheckout("DailyItem", contentType, numItems, totalPrice);
}

void StoreDailyItem::BuyOK() {
  // If the balance does not cover the price, nothing is granted and the row stays as it was.
  if (!PlayerMgr::Instance()->UseResource(_PriceIDX, _PriceValue)) return;
  StoreMgr::Instance()->BuyPackage(_ProductID);
  ChangeItemData();
}

void StoreDailyItem::BuyPackage() {
  LogVideoPurchase();
  ThankAndGive(Csv().GetStore_DailyBuyTextIDX(_Num));
  // Comes before the redraw, so that SetScreen finds the package owned and shows its days.
  PlayerMgr::Instance()->SetStoreDaily(_PackageID, Csv().GetStore_DailyDailyCount(_Num), true);
  ChangeItemData();
}

}  // namespace tenfold
