#pragma once

#include "modes/shared/SideBattle.h"

namespace tenfold {

/// The raid: two packs and two bosses along one path, within three minutes. Wounds and losses carry over.
class RaidMgr final : public BattleMgr<RaidMgr, SideBattle> {
 public:
  enum Phase {
    kIntro = 1,
    kFirstWalk,
    kFirstPack,
    kSecondWalk,
    kSecondPack,
    kToFirstBoss,
    kFirstBoss,
    kToSecondBoss,
    kSecondBoss,
    kWon
  };

  void OnStart() override;
  /// Leaves at once, without the result window.
  void GiveUp() override;
  void Next() { Leave(); }

  bool IsBossFight() const { return _Phase == kFirstBoss || _Phase == kSecondBoss; }

  int _BossNum = 0;  // the bosses set up so far

 private:
  void PlayPhase() override;
  void Conclude() override;

  void SetZonePosition();
  void SetNextPosition();
  void SetBoss();
  /// The party lines up in rows before the boss, as it does before a pack, so that each hero can be seen.
  void WalkToBoss();
  void Win();
  Routine FailCheck();

  Array<glm::vec3, 2> _BossPosition{};
};

}  // namespace tenfold
