#pragma once

#include "core/base/SingleTon.h"
#include "modes/shared/TimedHud.h"

namespace tenfold {

class BossBar;

/// The raid's clock and steps, and the bar of the boss being fought.
class RaidUIMgr final : public SingleTon<RaidUIMgr, TimedHud> {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;
  void SetScreen() override;
  void StopUpdate();

 private:
  Routine UpdateContents_Time();
  Routine UpdateContents_Boss();

  Ref<BossBar> _BossHP;
};

}  // namespace tenfold
