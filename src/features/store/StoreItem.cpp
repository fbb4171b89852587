/*
 * Gives each store row its buy button, whose look also serves as the row's state: ShowOnSale and
 * ShowUnavailable set the sprite, and IsOnSale reads it back. All captions go through SetCaption,
 * which leaves that state alone.
 */
#include "features/store/StoreItem.h"

#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

constexpr std::string_view kOnSaleSprite = "Btn_nor";
constexpr std::string_view kUnavailableSprite = "Btn_onClick";
const Color WHITE_ALPHA_COLOR(1, 1, 1, 0.6f);
constexpr glm::vec3 VECTOR_HAS_PRICE(10, 0, 0);  // makes room for the price's icon

}  // namespace

void StoreItem::Bind(Binder& layout) {
  DynamicScrollItem::Bind(layout);
  layout.Field("_Button", _Button);
  layout.Field("priceIcon", priceIcon_);
  layout.Field("price", price_);
  layout.Handler("Click_Buy", &StoreItem::Click_Buy);
}

// No flag is kept beside the sprite, so a button given any sprite but this one counts as not for
// sale.
bool StoreItem::IsOnSale() const { return _Button->SpriteName() == kOnSaleSprite; }

void StoreItem::ShowOnSale(std::string caption, std::string_view icon) {
  _Button->SetSprite(kOnSaleSprite);
  price_->SetColor(kWhite);
  SetCaption(std::move(caption), icon);
}

void StoreItem::ShowGoodsPrice(std::string_view format) {
  // Needs a _PriceIDX that names a balance: 2 asks for the sprite Item2, while a BuyType below 0
  // has no such icon.
  ShowOnSale(Format(format, _PriceValue), Format("Item{0}", _PriceIDX));
}

void StoreItem::ShowUnavailable(std::string caption) {
  _Button->SetSprite(kUnavailableSprite);
  price_->SetColor(WHITE_ALPHA_COLOR);
  SetCaption(std::move(caption), "Empty");
}

void StoreItem::SetCaption(std::string caption, std::string_view icon) {
  priceIcon_->SetSprite(icon);
  // Set at each caption, since a row may change from a price with an icon to a plain text.
  price_->Owner().SetPosition(icon == "Empty" ? glm::vec3(0) : VECTOR_HAS_PRICE);
  price_->SetText(std::move(caption));
}

}  // namespace tenfold
