/*
 * Plays the dungeon, raid, tower and event modes from the challenge panel to their end and back to
 * the stage. As fights take no fixed time, the stops wait for a scene, a state of the game's
 * managers or a control on the screen before they take a picture. Some stops also write to those
 * managers directly, to shorten a fight or to supply progress that play would otherwise have to
 * earn.
 */
#include "battle/field/UnitMgr.h"
#include "modes/raid/RaidMgr.h"
#include "modes/tower/TowerMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Challenges.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

void WaitForFight(Tour& tour) {
  tour.WaitUntil([] { return Battle::Instance()->GetState() == Battle::GameState::Battle; });
}

// The lambda copies only the view, not the text, so the text must live until the wait is over; the
// callers here pass literals.
void WaitFor(Tour& tour, std::string_view control) {
  tour.WaitUntil([control] { return screen::Reach(control).has_value(); }, 200, control);
}

const TourStop kDungeon("modes-dungeon", [](Tour& tour) {
  tour.Begin();
  PlayerMgr::Instance()->AddResetItem(0, 1);
  OpenChallenge(tour, "Dungeon");
  tour.Shot("dungeon-list");
  tour.Tap("DungeonContentMgr/0/Enter");
  tour.Shot("dungeon-difficulties");
  // The pictures of the lists are done, so everything is closed again and the loop below can open
  // the challenge panel afresh on each pass.
  tour.Back();
  tour.Back();
  tour.Tap("BottomUIMgr/Panel/Close");

  for (const std::string content : {"0", "1", "2"}) {
    OpenChallenge(tour, "Dungeon");
    tour.Tap("DungeonContentMgr/" + content + "/Enter");
    if (content == "2") tour.Tap("TwoButtonMgr/OK");  // It is shut on Wednesdays.
    // Content 0 is entered at the second difficulty, the others at the first.
    tour.Tap(content == "0" ? "DungeonDifficultyMgr/1/Enter" : "DungeonDifficultyMgr/0/Enter");
    tour.WaitForScene("Dungeon");
    WaitForFight(tour);
    tour.Shot("dungeon-fight" + content);
    tour.Tap("BottomUIMgr/Surrender");
    tour.Tap("OneButtonMgr/OK");
  }
});

const TourStop kRaid("modes-raid", [](Tour& tour) {
  tour.Begin();
  for (const std::string type : {"0", "1", "2"}) {
    OpenChallenge(tour, "Raid");
    // The lists are pictured in one pass only, as the three passes go through the same screens.
    if (type == "1") tour.Shot("raid-list");
    tour.Tap("RaidContentMgr/" + type + "/Enter");
    if (type == "1") tour.Shot("raid-difficulties");
    tour.Tap("RaidDifficultyMgr/0/Enter");
    tour.WaitForScene("Raid");
    tour.WaitUntil([] { return RaidMgr::Instance()->_Phase == RaidMgr::kFirstBoss; });
    tour.Shot("raid-boss" + type);
    // Raid 0 is fought until its chests appear. The other two have their time set to zero once the
    // first boss is reached, so they end without a long wait, and one of them gives the picture of
    // a defeat.
    if (type == "0") {
      WaitFor(tour, "RaidResultMgr/Chest0");
      tour.Shot("raid-chests");
      tour.Tap("RaidResultMgr/Chest0");
      tour.Shot("raid-chest-open");
    } else {
      RaidMgr::Instance()->_RemainTime = 0;
      WaitFor(tour, "RaidResultMgr/Close");
      if (type == "1") tour.Shot("raid-defeat");
    }
    tour.Tap("RaidResultMgr/Close");
    tour.WaitForScene("Stage");
  }
});

const TourStop kTower("modes-tower", [](Tour& tour) {
  tour.Begin();
  OpenChallenge(tour, "Tower");
  tour.Tap("TowerInfoMgr/Enter");
  tour.Shot("tower-start-floors");
  tour.Tap("TowerInfoMgr/0/Start");
  // Both conditions must hold in the same check: floor 1 with its wave number at 2.
  tour.WaitUntil([] { return PlayerMgr::Instance()->GetFloor() == 1 && TowerMgr::Instance()->_WaveNum == 2; }, 120);
  tour.Shot("tower-fight", 0.2);
  tour.Tap("BottomUIMgr/Surrender");
  // The notice is dismissed only after the stage is back, whereas the dungeon stop taps it
  // straight after surrendering.
  tour.WaitForScene("Stage");
  tour.Tap("OneButtonMgr/OK");
  OpenChallenge(tour, "Tower");
  tour.Shot("tower");
});

const TourStop kEvent("modes-event", [](Tour& tour) {
  tour.Begin();
  OpenChallenge(tour, "EventStage");
  tour.Shot("event-entrance");
  tour.Tap("EventContentMgr/Enter");
  tour.WaitForScene("Event");
  WaitForFight(tour);
  tour.Shot("event-fight", 0.3);
  WaitFor(tour, "EventResultMgr/Chest1");
  tour.Tap("EventResultMgr/Chest1");
  tour.Shot("event-pouch");
  tour.Tap("EventResultMgr/Close");
  tour.WaitForScene("Stage");

  // Counts three defeated enemies without a fight. It has to come before the claim in the event
  // panel below.
  PlayerMgr::Instance()->AddEventValue(GoalType::TreasureEnemiesDefeated, 3, false);
  tour.Tap("BottomUIMgr/Event");
  tour.Tap("EventMgr/3/Claim");
  tour.Tap("OneButtonMgr/OK");
  tour.Shot("event-missions");
  for (const std::string day : {"2", "3", "4", "5"}) {
    tour.Tap("EventMgr/Day" + day);
    tour.Shot("event-missions-day" + day);
  }
});

}  // namespace
}  // namespace tenfold
