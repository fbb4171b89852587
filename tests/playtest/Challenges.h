#pragma once

#include <string>

#include "playtest/Session.h"

namespace tenfold {

/// Taps from the stage to that entry of the challenge menu: Dungeon, Raid, Tower or EventStage.
inline void OpenChallenge(Session& session, const std::string& entry) {
  session.Wait(1);  // A new account gets its tickets at the first tick.
  session.Tap("BottomUIMgr/Challenge");
  session.Tap("ChallengeMgr/" + entry);
}

}  // namespace tenfold
