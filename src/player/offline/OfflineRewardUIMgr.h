#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

/// The scene that welcomes a returning player.
class OfflineRewardUIMgr final : public SingleTon<OfflineRewardUIMgr> {
 public:
  void OnStart() override;

 private:
  void SetScreen();
};

}  // namespace tenfold
