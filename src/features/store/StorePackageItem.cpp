/*
 * Holds what the package rows share: telling the kind of payment from the price, writing the price
 * on the button and starting the payment. SetPrice must run before ShowPrice and Checkout, which
 * both branch on the kind it stored. Goods and video payments come back to the row itself through
 * BuyOK and BuyPackage, while a cash purchase reports to the store manager.
 */
#include "features/store/StorePackageItem.h"

#include "core/device/ConfigMgr.h"
#include "core/popups/Notices.h"
#include "features/store/StoreMgr.h"
#include "host/outside/Outside.h"
#include "host/platform/Format.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"
#include "player/state/StateServices.h"
#include "services/ads/VungleMgr.h"

namespace tenfold {
namespace {

bool MarketTakesCash() {
  const int market = ConfigMgr::Instance()->GetMarketType();
  return market >= MarketType::GooglePlay && market <= MarketType::OneStore;
}

}  // namespace

void StorePackageItem::Bind(Binder& layout) {
  StoreItem::Bind(layout);
  layout.Field("_Texture", _Texture);
}

void StorePackageItem::ChangeItemData() {
  // A refresh may reach a row that is hidden or numbered past the end of the list; such a row must
  // not look up its data.
  if (Owner().IsShown() && _Num < _Parent->GetCnt()) SetScreen();
}

void StorePackageItem::SetPrice(int priceIdx, float price, float wonPrice, std::string_view priceFormat) {
  _PriceIDX = priceIdx;
  _PriceValue = price;
  // A negative index is itself the kind of payment; zero and above names the balance to charge.
  _BuyType = priceIdx < 0 ? static_cast<BuyType>(priceIdx) : BuyType::Goods;
  wonPrice_ = wonPrice;
  // Only a view is kept, so the text passed in must outlive the row's use of it.
  priceFormat_ = priceFormat;
}

void StorePackageItem::ShowPrice(int videoCaption) {
  switch (_BuyType) {
    case BuyType::Ads:
      return ShowOnSale(TextOf(videoCaption));
    case BuyType::Cash:
      return ShowOnSale(CashPrice());
    case BuyType::Goods:
      return ShowGoodsPrice(priceFormat_);
  }
}

std::string StorePackageItem::BuyTypeName() const {
  return _BuyType == BuyType::Ads ? "Ads" : _BuyType == BuyType::Cash ? "Cash" : "Goods";
}

std::string StorePackageItem::CashPrice() const {
  const std::string currency = PlayerMgr::Instance()->GetCurrencySymbol();
  // A ₩ symbol picks the separate won price; with another symbol the ordinary price is written.
  return currency + Format(priceFormat_, currency == "₩" ? wonPrice_ : _PriceValue);
}

void StorePackageItem::Checkout(const std::string& title) {
  switch (_BuyType) {
    case BuyType::Ads:
      return VungleMgr::Instance()->ShowAD({this, &StorePackageItem::BuyPackage});
    case BuyType::Cash:
      if (!MarketTakesCash()) return;
      return Outside::Get().purchase->Buy({_ProductID, title, CashPrice()},
                                          {StoreMgr::Instance(), &StoreMgr::BuyPackage});
    case BuyType::Goods:
      return AskToConfirm(kAskToBuyText, {this, &StorePackageItem::BuyOK});
  }
}

void StorePackageItem::LogVideoPurchase() const { NetworkMgr::Instance()->UpdatePackageLog(_PackageID, _ProductID); }

void StorePackageItem::ThankAndGive(int thanks) const {
  if (thanks >= 0) ShowNotice(thanks);
  StoreMgr::Give(_PackageID);
}

}  // namespace tenfold
