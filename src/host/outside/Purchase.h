#pragma once

#include <string>

#include "host/runtime/Callback.h"

namespace tenfold {

struct Product {
  std::string id;
  std::string title;  // This and the price are as the player saw them in the store.
  std::string price;
};

// An app store's in-app purchase.
class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  // `bought` runs with the product's id once it is paid for, and never for a declined or failed purchase.
  virtual void Buy(const Product& product, Callback<const std::string&> bought) = 0;
};

}  // namespace tenfold
