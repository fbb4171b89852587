#pragma once

#include "battle/field/BattleMgr.h"

namespace tenfold {

/// The one fight that ends a run of ten stages: the party walks up to the boss and wins, loses or gives up.
class BossMgr final : public BattleMgr<BossMgr> {
 public:
  /// The group of a win's reward. `stage` is the counter after the win, and `roll` is from 0 to 99.
  static int RewardGroupFor(int stage, int roll);

  void OnStart() override;
  void CheckPhase() override;
  void NextStage() override;
  /// Ignored once the fight is decided.
  void GiveUp() override;
  bool PaysForKills() const override { return true; }

 private:
  void SetZonePosition();
  void SetEnemy();
  void Win();
  void CheckBossResult();
};

}  // namespace tenfold
