#pragma once

#include "host/outside/Purchase.h"

namespace tenfold {

class PurchaseCard;

// Asks for confirmation on a card, one purchase at a time, and takes no money.
class LocalPurchase final : public PurchaseService {
 public:
  void Buy(const Product& product, Callback<const std::string&> bought) override;

 private:
  Ref<PurchaseCard> card_;
};

}  // namespace tenfold
