#include "host/outside/local/LocalPurchase.h"

#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {

// The confirmation. It exists only while it is shown.
class PurchaseCard final : public Component {
 public:
  void Bind(Binder& layout) override {
    layout.Handler("Click_Confirm", &PurchaseCard::Click_Confirm);
    layout.Handler("Click_Decline", &PurchaseCard::Click_Decline);
  }

  void Offer(const Product& product, Callback<const std::string&> bought) {
    product_id_ = product.id;
    bought_ = std::move(bought);
  }

 private:
  void Click_Confirm() {
    Owner().Destroy();
    bought_(product_id_);
  }

  void Click_Decline() { Owner().Destroy(); }

  std::string product_id_;
  Callback<const std::string&> bought_;
};

const LayoutClass<PurchaseCard> kPurchaseCard("PurchaseCard");

void LocalPurchase::Buy(const Product& product, Callback<const std::string&> bought) {
  if (card_) return;
  Runtime& runtime = Service<Runtime>();
  card_ = &runtime.Instantiate("Outside/PurchaseCard", &runtime.KeptRoot())->Get<PurchaseCard>();
  card_->Offer(product, std::move(bought));
}

}  // namespace tenfold
