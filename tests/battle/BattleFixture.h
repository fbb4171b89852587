/*
 * Starts a game session for battle tests from an account prepared on the server, and gives short
 * access to the battle's objects. Enter must come first; the waits then bring the game to a fight
 * or a boss. The speed variant writes its own account values before the test's.
 */
#pragma once

#include "battle/field/Battle.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "host/runtime/Runtime.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {

/// The whole game on the road, with the three starters at level 5 and no tutorial left.
class BattleFixture : public Playtest {
 protected:
  void Enter(const Preparation& more = nullptr) {
    Begin([&](server::AccountStore& store, int account) {
      accounts::Settled(store, account);
      // Levels are stored from 0, so 4 is level 5.
      for (const int starter : {0, 1, 2}) store.SetHero(account, starter, 4);
      store.SetParty(account, {0, 1, 2, -1});
      // Runs last, so a test can override what is set above.
      if (more) more(store, account);
    });
  }

  void WaitForFight() {
    // Battle may have no instance yet, hence the check before its state is read.
    WaitUntil([] { return Battle::Instance() && Battle::Instance()->GetState() == Battle::GameState::Battle; }, 60,
              "a fight");
  }

  void EnterBoss() {
    Tap("BottomUIMgr/'Fight Boss'");
    WaitForScene("Boss");
  }

  static PlayerMgr& Player() { return *PlayerMgr::Instance(); }
  static UnitMgr& Units() { return *UnitMgr::Instance(); }
  static HeroMgr& Hero(int slot) { return *Units().GetHeroMgr(slot); }
  static EnemyMgr& Enemy(int slot) { return *Units().GetEnemyMgr(slot); }
};

/// The same at each play speed that its suite is instantiated with.
class BattleAtSpeed : public BattleFixture, public testing::WithParamInterface<int> {
 protected:
  void Enter(const Preparation& more = nullptr) {
    BattleFixture::Enter([&](server::AccountStore& store, int account) {
      const double expiry = GetParam() > 1 ? Backend::kFirstMorning + 24 * 3600 : 0;
      store.Write(account, "T_Player", {{"PlaySpeed", GetParam()}, {"PlaySpeedTime", expiry}});
      if (more) more(store, account);
    });
    ASSERT_EQ(GameClock().Scale(), GetParam());
  }
};

}  // namespace tenfold
