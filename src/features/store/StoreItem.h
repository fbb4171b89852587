#pragma once

#include <string>

#include "core/types/Store.h"
#include "core/widgets/DynamicScroll.h"

namespace tenfold {

class Button;
class Label;
class Sprite;

/// A row of the store, with the buy button that every kind of row has.
class StoreItem : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override;

  Ref<Button> _Button;

 protected:
  static constexpr int kSoldOutText = 1935;
  static constexpr int kAskToBuyText = 1643;

  virtual void Click_Buy() = 0;

  bool IsOnSale() const;
  /// Each of these three sets the button's look and its caption.
  void ShowOnSale(std::string caption, std::string_view icon = "Empty");
  /// `format` writes the price; each kind of row has its own.
  void ShowGoodsPrice(std::string_view format);
  void ShowUnavailable(std::string caption);
  /// Writes the caption and leaves the button as it is.
  void SetCaption(std::string caption, std::string_view icon);

  int _PriceIDX = 0;  // the balance that pays, or a BuyType below 0
  float _PriceValue = 0;

 private:
  Ref<Sprite> priceIcon_;
  Ref<Label> price_;
};

}  // namespace tenfold
