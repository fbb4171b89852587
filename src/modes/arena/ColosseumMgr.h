#pragma once

#include <optional>

#include "modes/arena/OpponentMgr.h"
#include "modes/shared/SideBattle.h"

namespace tenfold {

/// An arena match: two parties start from opposite gates and fight once, against the clock. The ticket is spent at
/// the start, and there is no surrender.
class ColosseumMgr final : public SingleTon<ColosseumMgr, SideBattle> {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override { CountDown(); }
  void SetHero(int _PositionX, int _PositionY) override;

  /// Empty if the roster had lost the chosen one. It is a copy, so that no late reply can change a running match.
  const std::optional<Opponent>& GetOpponent() const { return _Opponent; }
  int GetWinPoint() const { return OpponentMgr::GetWinPoint(_Selected); }

  // Of a whole side. The maximum is 0 until all of the side has arrived.
  double GetMaxHerosHp() const { return _MaxHerosHp; }
  double GetMaxEnemiesHp() const { return _MaxEnemiesHp; }
  double GetRemainHerosHp() const;
  double GetRemainEnemiesHp() const;

 private:
  void PlayPhase() override;
  void Conclude() override;

  void CountMatch();
  Routine SetEnemy();
  void SetEnemyPassiveSkill();
  void Win();
  void ShowResultEnd();
  void CallOff();
  void ReturnStage();

  int _Selected = -1;
  std::optional<Opponent> _Opponent;
  double _MaxHerosHp = 0;
  double _MaxEnemiesHp = 0;
};

}  // namespace tenfold
