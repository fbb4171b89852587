#pragma once

#include "battle/fighters/HeroMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

/// A hero in a challenge. It fights at the player's level, which a rebirth does not take away.
class ChallengeHero : public HeroMgr {
 protected:
  int FightingLevel() const override { return PlayerMgr::Instance()->GetLv(); }
};

}  // namespace tenfold
