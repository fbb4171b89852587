/*
 * Puts up a card for each purchase and reports back only if it is confirmed. Buy creates the card
 * and hands it the product and the callback through Offer, and the card removes itself on either
 * answer.
 */
#include "host/outside/local/LocalPurchase.h"

#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"

namespace tenfold {

// The confirmation. It exists only while it is shown.
class PurchaseCard final : public Component {
 public:
  void Bind(Binder& layout) override {
    layout.Field("title", title_);
    layout.Field("price", price_);
    layout.Handler("Click_Confirm", &PurchaseCard::Click_Confirm);
    layout.Handler("Click_Decline", &PurchaseCard::Click_Decline);
  }

  void Offer(const Product& product, Callback<const std::string&> bought) {
    title_->SetText(product.title);
    price_->SetText(product.price);
    product_id_ = product.id;
    bought_ = std::move(bought);
    // The back key counts as declining.
    Service<Runtime>().backKeyGrab = {this, &PurchaseCard::Click_Decline};
  }

 private:
  void Click_Confirm() {
    Owner().Destroy();
    bought_(product_id_);
  }

  // The callback is dropped without being called, which is how a buyer learns of no purchase.
  void Click_Decline() { Owner().Destroy(); }

  Ref<Label> title_;
  Ref<Label> price_;
  std::string product_id_;
  Callback<const std::string&> bought_;
};

const LayoutClass<PurchaseCard> kPurchaseCard("PurchaseCard");

void LocalPurchase::Buy(const Product& product, Callback<const std::string&> bought) {
  // A request made while a card is up is ignored, and its callback never runs. Nothing here resets
  // card_, so the next purchase relies on the Ref testing false once the card is destroyed.
  if (card_) return;
  Runtime& runtime = Service<Runtime>();
  card_ = &runtime.Instantiate("Outside/PurchaseCard", &runtime.KeptRoot())->Get<PurchaseCard>();
  card_->Offer(product, std::move(bought));
}

}  // namespace tenfold
