#include "features/store/StoreItem.h"

#include "core/device/ConfigMgr.h"
#include "core/popups/Notices.h"
#include "features/store/StoreMgr.h"
#include "host/outside/Outside.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/state/StateServices.h"
#include "services/ads/VungleMgr.h"
#include "services/analytics/SocialEvents.h"

namespace tenfold {
namespace {

constexpr std::string_view kOnSaleSprite = "Btn_nor";
constexpr std::string_view kUnavailableSprite = "Btn_onClick";

std::string CashPrice(float price) { return Format("{0}{1:#,###}", PlayerMgr::Instance()->GetCurrencySymbol(), price); }

std::string NameOf(BuyType type) { return type == BuyType::Ads ? "Ads" : type == BuyType::Cash ? "Cash" : "Goods"; }

bool MarketTakesCash() {
  const int market = ConfigMgr::Instance()->GetMarketType();
  return market >= MarketType::GooglePlay && market <= MarketType::OneStore;
}

}  // namespace

void StoreItem::Bind(Binder& layout) {
  DynamicScrollItem::Bind(layout);
  layout.Field("_Button", _Button);
  layout.Field("priceIcon", priceIcon_);
  layout.Field("price", price_);
  layout.Handler("Click_Buy", &StoreItem::Click_Buy);
}

bool StoreItem::IsOnSale() const { return _Button->SpriteName() == kOnSaleSprite; }

void StoreItem::ShowPrice(int videoCaption) {
  _Button->SetSprite(kOnSaleSprite);
  price_->color = kWhite;
  switch (GetBuyType()) {
    case BuyType::Ads:
      return SetCaption(TextOf(videoCaption));
    case BuyType::Cash:
      return SetCaption(CashPrice(_PriceValue));
    case BuyType::Goods:
      return SetCaption(Format("{0:n0}", _PriceValue), Format("Item{0}", _PriceIDX));
  }
}

void StoreItem::ShowUnavailable(std::string caption) {
  _Button->SetSprite(kUnavailableSprite);
  price_->color = Color(1, 1, 1, 0.6f);
  SetCaption(std::move(caption));
}

void StoreItem::SetCaption(std::string caption, std::string_view icon) {
  constexpr float kRoomForIcon = 10;
  priceIcon_->SetSprite(icon);
  price_->Owner().position.x = priceIcon_->GetTexture() ? kRoomForIcon : 0;
  price_->SetText(std::move(caption));
}

void StorePackageItem::Bind(Binder& layout) {
  StoreItem::Bind(layout);
  layout.Field("_Texture", _Texture);
}

void StorePackageItem::ChangeItemData() {
  if (Owner().IsShown() && _Num < _Parent->GetCnt()) SetScreen();
}

void StorePackageItem::Checkout(const std::string& contentId, const std::string& title) {
  social_events::InitiatedCheckout(contentId, NameOf(GetBuyType()), _Num, _PriceValue);
  switch (GetBuyType()) {
    case BuyType::Ads:
      return VungleMgr::Instance()->ShowAD({this, &StorePackageItem::BuyPackage});
    case BuyType::Cash:
      if (!MarketTakesCash()) return;
      return Outside::Get().purchase->Buy({_ProductID, title, CashPrice(_PriceValue)},
                                          {StoreMgr::Instance(), &StoreMgr::BuyPackage});
    case BuyType::Goods:
      return AskToConfirm(kAskToBuyText, {this, &StorePackageItem::BuyOK});
  }
}

void StorePackageItem::BuyOK() {
  if (_PriceValue > 0 && PlayerMgr::Instance()->UseResource(_PriceIDX, _PriceValue)) {
    StoreMgr::Instance()->BuyPackage(_ProductID);
  }
}

void StorePackageItem::GiveForVideo(int thanks) {
  NetworkMgr::Instance()->UpdatePackageLog(_PackageID, _ProductID);
  if (thanks >= 0) ShowNotice(thanks);
  StoreMgr::Give(_PackageID);
  ChangeItemData();
  StoreMgr::Instance()->ShowFunds();
}

}  // namespace tenfold
