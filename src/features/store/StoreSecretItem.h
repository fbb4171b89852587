/*
 * Declares a stock slot that SetScreen fills from the player's state and that is paid out after a
 * confirmed purchase.
 */
#pragma once

#include "core/types/Items.h"
#include "features/store/StoreItem.h"

namespace tenfold {

class RewardPicture;

/// One slot of the exchanger's stock.
class StoreSecretItem final : public StoreItem {
 public:
  void SetScreen() override;

  void Bind(Binder& layout) override;

 private:
  enum Labels { Name, Info, Count, LabelCount };
  enum ProductType : int { Item = ItemType::Goods, Artifact = ItemType::Artifact };

  void Click_Buy() override;
  void BuyOK();
  void Provide();

  Array<Ref<Label>, LabelCount> _Label;
  Ref<RewardPicture> picture_;
  // Provide grants from these copies, which date from the last SetScreen.
  int _TabNum = 0;
  ProductType _ProductType = Item;
  int _ProductID = 0;
  int _ProductCount = 0;
};

}  // namespace tenfold
