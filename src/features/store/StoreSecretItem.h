#pragma once

#include "features/store/StoreItem.h"
#include "player/state/Reward.h"

namespace tenfold {

class RewardPicture;

/// One slot of the exchanger's stock.
class StoreSecretItem final : public StoreItem {
 public:
  void SetScreen() override;

  void Bind(Binder& layout) override;

 private:
  enum Labels { Name, Info, Count, Stock, LabelCount };

  void Click_Buy() override;
  void BuyOK();
  void Provide();

  Array<Ref<Label>, LabelCount> _Label;
  Ref<RewardPicture> picture_;
  int _TabNum = 0;
  Reward product_;
};

}  // namespace tenfold
