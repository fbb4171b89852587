/*
 * Pictures expeditions in two towns. Town4 is sent out and left running while Town0 is sent, ended
 * early and claimed, so the picture of the towns shows both states.
 */
#include "playtest/Tour.h"

namespace tenfold {
namespace {

const TourStop kExpeditions("expeditions", [](Tour& tour) {
  tour.Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    // Towns ask for a best stage, so the account is put far along the road.
    store.SetStage(account, 312);
  });
  tour.Tap("BottomUIMgr/Challenge");
  tour.Tap("ChallengeMgr/Explore");
  tour.Tap("ExplorationMgr/Town4");
  tour.Tap("ExplorationListMgr/List/0/Card");
  tour.Shot("expedition-party");
  tour.Tap("ExplorationListMgr/Auto");
  tour.Tap("ExplorationListMgr/Start");
  tour.Shot("expedition-running");
  tour.Back();

  tour.Tap("ExplorationMgr/Town0");
  tour.Tap("ExplorationListMgr/Auto");
  tour.Tap("ExplorationListMgr/Start");
  tour.Tap("ExplorationListMgr/Auto");
  // Auto on a running expedition asks first; this answers yes.
  tour.Tap("TwoButtonMgr/OK");
  tour.Shot("expedition-back", 1);
  tour.Back();
  tour.Shot("expedition-towns", 1);

  tour.Tap("ExplorationMgr/Town0");
  tour.Tap("ExplorationListMgr/Box2");
  tour.Shot("expedition-box");
  tour.TapAt({0, 300});
  tour.Tap("ExplorationListMgr/Claim");
  tour.Shot("expedition-result");
});

}  // namespace
}  // namespace tenfold
