#include "playtest/Tour.h"

namespace tenfold {
namespace {

const TourStop kFirstPlay("hud-first-play", [](Tour& tour) {
  tour.Prepare(accounts::Settled);
  tour.ReachStage();
  tour.Shot("hud-first-play", 1);
  tour.Tap("InfoMgr/Start");
  tour.Shot("hud-newcomer", 5);
});

const TourStop kBars("hud-bars", [](Tour& tour) {
  tour.Begin();
  tour.Shot("hud-stage", 5);
  tour.Tap("TopBar/Menu");
  tour.Shot("hud-side-menu");
  tour.Tap("SideMenu/Dim");
  tour.Tap("BottomUIMgr/Hub");
  tour.Shot("hud-signpost");
});

}  // namespace
}  // namespace tenfold
