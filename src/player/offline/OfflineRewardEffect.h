#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

/// The fairy greets the player, hands over what gathered in the meantime, and leads on to the stage.
class OfflineRewardEffect final : public NormalPopup<OfflineRewardEffect> {
 public:
  void Show();

  void Bind(Binder& layout) override;

 private:
  void SetScreen();
  void OfflineReward();
  void Close();

  Ref<Object> night_;  // Covers the daylight picture after dark.
  Ref<Object> fairy_;  // With her glow and twinkles.
};

}  // namespace tenfold
