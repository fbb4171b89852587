#pragma once

#include "battle/field/BattleMgr.h"

namespace tenfold {

/// What the dungeon, the raid, the tower and the event stage share: enemies that arrive one by one, a time limit, and
/// an ending that happens once. The first result stands, and the script stops with it.
class SideBattle : public Battle {
 public:
  void CheckPhase() final;
  void NextStage() final;

  bool IsDecided() const { return _Result != BattleResult::Unknown; }
  float GetRemainTime() const { return _RemainTime; }

  float _RemainTime = 0;  // scaled seconds

 protected:
  /// The content types of the "Ep_Zone" sheet.
  enum ZoneContent { kDungeonZones = 1, kRaidZones, kTowerZones, kEventZones };

  static constexpr float kSurrenderSeconds = 0.5f;

  /// Starts the activity of the new `_Phase`.
  virtual void PlayPhase() = 0;
  /// Ends the scene according to `_Result`.
  virtual void Conclude() = 0;

  /// Surrounds the party with the enemies of its zone, and starts the fight a second later.
  Routine SetEnemy(ZoneContent content, int episode);
  /// Fills the slots from `firstSlot` on, as far as they go, on the register's places around `centre`.
  Routine BringIn(List<int> enemies, int firstSlot, glm::vec3 centre);
  /// Takes this frame off the time limit, from the first walk on.
  void CountDown();
  /// Clears away the message boxes, and fades to the road.
  void Leave();

 private:
  bool _Concluded = false;
};

}  // namespace tenfold
