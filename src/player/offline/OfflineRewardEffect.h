#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

/// The fairy greets the player, hands over what gathered in the meantime, and leads on to the stage.
class OfflineRewardEffect final : public NormalPopup<OfflineRewardEffect> {
 public:
  void Show();

 private:
  void SetScreen();
  void OfflineReward();
  void Close();
};

}  // namespace tenfold
