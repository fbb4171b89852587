#pragma once

#include "features/store/StoreItem.h"

namespace tenfold {

/// A row that sells a package: for cash, for a watched video or for a balance.
class StorePackageItem : public StoreItem {
 public:
  void Bind(Binder& layout) override;
  void ChangeItemData() override;

 protected:
  /// A row of the sheets has two prices. The second is the cash price in won.
  enum Prices { kPrice, kWonPrice };

  /// `priceFormat` writes a cash or goods price on the button.
  void SetPrice(int priceIdx, float price, float wonPrice, std::string_view priceFormat);
  /// Enables the button and writes the price on it; `videoCaption` is a text id.
  void ShowPrice(int videoCaption);
  /// "Ads", "Cash" or "Goods", as the social network is told.
  std::string BuyTypeName() const;
  /// Starts whichever payment the row asks for.
  void Checkout(const std::string& title);
  /// The reward of a watched video.
  virtual void BuyPackage() = 0;
  /// The goods payment has been confirmed.
  virtual void BuyOK() = 0;
  void LogVideoPurchase() const;
  /// `thanks` is a text id or -1.
  void ThankAndGive(int thanks) const;

  Ref<Sprite> _Texture;
  int _PackageID = -1;
  std::string _ProductID;
  BuyType _BuyType = BuyType::Goods;

 private:
  std::string CashPrice() const;

  float wonPrice_ = 0;
  std::string_view priceFormat_;
};

}  // namespace tenfold
