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
  /// Leaves at once; the result window may still open on the way out.
  void GiveUp() override;
  void Next() { Leave(); }

  int _BossNum = 0;  // the bosses set up so far, back to 0 after the second

 private:
  void PlayPhase() override;
  void Conclude() override;

  void SetZonePosition();
  void SetNextPosition();
  void SetBoss();
  void Win();
  Routine FailCheck();

  Array<glm::vec3, 2> _BossPosition{};
};

}  // namespace tenfold
