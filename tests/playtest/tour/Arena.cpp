/*
 * Pictures the arena, first for a new account without a party, then for a rich one that wins a
 * match and loses the next. The second walk is one chain, in which each match leaves the game
 * where the next step expects it.
 */
#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

void OpenArena(Tour& tour) {
  tour.Tap("BottomUIMgr/Challenge");
  tour.Tap("ChallengeMgr/Arena");
  tour.Wait(1);  // A new account gets its tickets with the first tick.
}

void StartMatch(Tour& tour) {
  tour.Tap("OpponentListMgr/2/Fight");
  tour.WaitForScene("Colosseum");
}

const TourStop kNewcomer("arena-newcomer", [](Tour& tour) {
  tour.Begin();
  OpenArena(tour);
  tour.Shot("arena-no-party");
});

const TourStop kMatches("arena-matches", [](Tour& tour) {
  tour.Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.SetArenaStanding(account, {0, 1, 2, 3}, 48, 4, 6);
  });
  OpenArena(tour);
  tour.Tap("ColosseumInfoMgr/Enter");
  tour.Shot("arena-opponents");
  StartMatch(tour);
  tour.Shot("arena-gate", 1);
  // Waits for the first hero to strike, so that the picture shows fighting and not the approach.
  tour.WaitUntil([] { return UnitMgr::Instance()->GetHeroList(0)->GetState() == Unit::NPCState::Attack; });
  tour.Shot("arena-match", 1);
  tour.WaitUntil([] { return screen::Shows("ArenaResult/Victory"); }, 130, "the victory");
  tour.Shot("arena-victory");
  // Nothing is tapped to leave the result. OpenArena needs the stage's bottom bar, so the walk
  // waits until the game is back there.
  tour.WaitForScene("Stage");

  OpenArena(tour);
  tour.Shot("arena-standing");
  tour.Tap("ColosseumInfoMgr/Enter");
  tour.Tap("OpponentListMgr/Refresh");
  tour.Shot("arena-opponents-refreshed");
  StartMatch(tour);
  tour.Wait(5);
  while (UnitMgr::Instance()->GetHeroListCnt() > 0) UnitMgr::Instance()->GetHeroList(0)->ForceDie();
  // The heroes have just been felled, so a far shorter limit does than for the victory.
  tour.WaitUntil([] { return screen::Shows("ArenaResult/Defeat"); }, 5, "the defeat");
  tour.Shot("arena-defeat");
});

}  // namespace
}  // namespace tenfold
