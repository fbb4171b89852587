#pragma once

#include "modes/shared/SideBattle.h"

namespace tenfold {

/// The daily dungeon: a round of two fights for each step of difficulty, all within three minutes. The party starts
/// every round afresh, and only a win costs an entry.
class DungeonMgr final : public BattleMgr<DungeonMgr, SideBattle> {
 public:
  void OnStart() override;
  void OnFrame() override { CountDown(); }
  void GiveUp() override { Finish(BattleResult::Fail, kSurrenderSeconds); }

  int _DungeonIDX = -1;
  int _Round = 0;

 private:
  void PlayPhase() override;
  void Conclude() override;

  void SetZonePosition();
  void BeginRound();
  Routine NextRound();
  /// For the living heroes.
  void SetPartyAgents(bool on);
  void Win();

  int _EndRound = 0;  // the last round, as many as the difficulty
  int _Difficulty = 0;
};

}  // namespace tenfold
