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
  /// Enables the button and writes the row's price on it; `videoCaption` is a text id.
  void ShowPrice(int videoCaption = 0);
  /// Disables the button.
  void ShowUnavailable(std::string caption);
  void SetCaption(std::string caption, std::string_view icon = "Empty");
  BuyType GetBuyType() const { return _PriceIDX < 0 ? static_cast<BuyType>(_PriceIDX) : BuyType::Goods; }

  int _PriceIDX = 0;  // the balance that pays, or a BuyType below 0
  float _PriceValue = 0;

 private:
  Ref<Sprite> priceIcon_;
  Ref<Label> price_;
};

/// A row that sells a package: for cash, for a watched video or for a balance.
class StorePackageItem : public StoreItem {
 public:
  void Bind(Binder& layout) override;
  void ChangeItemData() override;

 protected:
  /// Starts whichever payment the row asks for. `contentId` names the list for the social network.
  void Checkout(const std::string& contentId, const std::string& title);
  /// The reward of a watched video.
  virtual void BuyPackage() = 0;
  /// What every video purchase ends with. `thanks` is a text id or -1.
  void GiveForVideo(int thanks);

  Ref<Sprite> _Texture;
  int _PackageID = -1;
  std::string _ProductID;

 private:
  void BuyOK();
};

}  // namespace tenfold
