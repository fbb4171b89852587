#pragma once

#include "core/base/SingleTon.h"
#include "modes/shared/TimedHud.h"

namespace tenfold {

class BossBar;

/// The raid's clock and steps, and the bar of the boss being fought.
class RaidUIMgr final : public SingleTon<RaidUIMgr, TimedHud> {
 public:
  void Bind(Binder& layout) override;
  void SetScreen() override;
  void OnFrame() override;

 private:
  Ref<BossBar> _BossHP;
};

}  // namespace tenfold
