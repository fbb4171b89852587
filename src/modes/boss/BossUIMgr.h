#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

class BossBar;
class Label;

/// The top of the boss scene: its titles, the newcomer marker, and the boss's HP bar with a trail of recent damage.
class BossUIMgr final : public SingleTon<BossUIMgr> {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;

  void SetScreen();
  void SetNewbeeIcon(bool isActive);

  Ref<BossBar> bossHp;

 private:
  enum Labels { kEpisode, kTitle, kLabelCount };

  Routine UpdateContents();
  void Click_NewBee();

  Array<Ref<Label>, kLabelCount> labels;
  Ref<Object> newbeeIcon;
};

}  // namespace tenfold
