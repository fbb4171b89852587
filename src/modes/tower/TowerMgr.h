#pragma once

#include "modes/shared/SideBattle.h"

namespace tenfold {

/// One floor of the tower: five waves close in on the tower line-up, and all must fall within a minute. A win loads
/// the scene again for the next floor.
class TowerMgr final : public BattleMgr<TowerMgr, SideBattle> {
 public:
  void OnStart() override;
  void OnFrame() override;
  void GiveUp() override { Finish(BattleResult::Fail, kSurrenderSeconds); }

  int _WaveNum = 0;     // the waves that have arrived, and one more once the floor is won
  float _WaveTime = 5;  // scaled seconds between waves

 private:
  void PlayPhase() override;
  void Conclude() override;

  void SetZonePosition();
  Routine SetEnemy();
  void BattleRestart();
  void Win();
  void MoveFloorScene();

  List<glm::vec3> _WavePosition;
};

/// Whether no floor is left to fight.
bool IsTowerTop(int floor);

}  // namespace tenfold
