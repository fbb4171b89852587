/*
 * Pictures fights: a stage and a boss in each episode, then one long walk through skills, temple,
 * fever, victory and defeat. Visit moves to a scene, WaitForFight holds until the battle runs, and
 * Toughen then keeps it from ending too soon. That order matters, because Toughen changes only
 * fighters who are on the field at that moment.
 */
#include "battle/field/Battle.h"
#include "battle/fever/FeverMgr.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "host/platform/Format.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

/// Four heroes with a god behind them.
void Travelled(server::AccountStore& store, int account) {
  constexpr int kSunToken = 14;
  accounts::Rich(store, account);
  store.Write(account, "T_Player", {{"Temple", 0}, {"Lv", 5}});
  store.SetBalance(account, kSunToken, 21);
  store.SetStage(account, 15);
  for (int hero = 0; hero < kPartySize; ++hero) store.SetHero(account, hero, 0, 0, 1);
}

void WaitForFight(Tour& tour) {
  tour.WaitUntil([] { return Battle::Instance()->GetState() == Battle::GameState::Battle; }, 30, "a fight");
}

/// Whatever the balance, the fight is still on when its picture is taken.
void Toughen() {
  for (const auto& side : {UnitMgr::Instance()->Heroes(), UnitMgr::Instance()->Enemies()}) {
    for (const auto& fighter : side) {
      // The maximum is raised first, since the remaining health is taken from it. A hero with
      // 20,000 goes to 320,000 and, if GetMaxHP adds nothing to that, is left with 288,000.
      fighter->_MaxHP += fighter->IsHero() ? 3e5 : 6e4;
      fighter->_RemainHP = fighter->GetMaxHP() * 0.9;
    }
  }
}

void Visit(Tour& tour, const std::string& scene, int stage) {
  // The stage is set before the move, so that the new scene starts with it.
  PlayerMgr::Instance()->SetStage(stage, false);
  SystemMgr::Instance()->MoveScene(scene, true);
  tour.WaitForScene(scene);
}

const TourStop kEpisodes("episodes", [](Tour& tour) {
  constexpr int kEpisodeCount = 8;
  tour.Begin(Travelled);
  for (int episode = 0; episode < kEpisodeCount; ++episode) {
    for (const auto& [scene, name, stage] : {std::tuple("Stage", "episode-{0}", 4), {"Boss", "episode-{0}-boss", 9}}) {
      // Episode 3 is pictured at stage 34 and at its boss stage 39.
      Visit(tour, scene, 10 * episode + stage);
      WaitForFight(tour);
      Toughen();
      tour.Shot(Format(name, episode), 1.9);
    }
  }
});

const TourStop kBattle("battle", [](Tour& tour) {
  tour.Begin(Travelled);
  tour.Shot("battle-intro", 0.9);
  WaitForFight(tour);
  Toughen();
  tour.Shot("battle-rows", 0);
  tour.Wait(2);
  tour.Tap("Party0/Skill");
  tour.Shot("battle-skill-cast");
  tour.Shot("battle-skill-blow");
  tour.backend->clock.Advance(50);  // the god's cooldown, which a login starts
  tour.Wait(0.5);
  tour.Tap("BottomUIMgr/TempleSkill");
  tour.Shot("battle-temple-call", 1);
  tour.Shot("battle-temple-blow", 1.3);
  tour.Tap("BottomUIMgr/QuickBoss");
  tour.Shot("battle-quick-boss");
  tour.Back();

  Visit(tour, "Boss", 9);
  WaitForFight(tour);
  Toughen();
  FeverMgr::Instance()->FeverSet();
  tour.Shot("battle-fever-reel");
  tour.Tap("SlotMachine/Stop");
  tour.Wait(2);
  // Twelve taps in a row from x 400 to 488, all within the fever.
  for (int tap = 0; tap < 12; ++tap) tour.TapAt({400 + 8 * tap, -40});
  tour.Shot("battle-fever-taps", 0.15);
  tour.Wait(4);
  // Toughen gave the boss far more health than the walk has time for, so the next blow is made to
  // finish it.
  UnitMgr::Instance()->GetEnemyMgr(0)->_RemainHP = 1;
  tour.WaitUntil([] { return screen::Shows("BossResult/Victory"); });
  tour.Shot("battle-victory");
  tour.WaitForScene("Stage");

  // No Toughen this time, because the fight is given up at once.
  Visit(tour, "Boss", 19);
  WaitForFight(tour);
  tour.Tap("Surrender");
  tour.Shot("battle-defeat");
});

}  // namespace
}  // namespace tenfold
