#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

class EnemyMgr;
class Label;
class Sprite;

/// The top of the boss scene: its titles, the newcomer marker, and the boss's HP bar with a trail of recent damage.
class BossUIMgr final : public SingleTon<BossUIMgr> {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;

  void SetScreen();
  void SetNewbeeIcon(bool isActive);

 private:
  enum Labels { kHp, kName, kEpisode, kTitle, kLabelCount };
  enum Fills { kTrail, kFront, kFillCount };

  Routine UpdateContents();
  void ShowBoss(const EnemyMgr& boss);
  void Click_NewBee();

  Array<Ref<Label>, kLabelCount> labels;
  Ref<Object> bossHp;
  Array<Ref<Sprite>, kFillCount> spriteHPs;
  float slidingSpeed = 1;
  Ref<Object> newbeeIcon;
};

}  // namespace tenfold
