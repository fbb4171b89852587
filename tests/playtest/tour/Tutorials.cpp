/*
 * Plays each tutorial to its end and pictures the prologue. A tutorial is walked step by step:
 * wait, picture the step if it is new, then let FollowTutorial do what it asks.
 */
#include "host/ui/Canvas.h"
#include "hud/tutorial/TutorialMgr.h"
#include "playtest/Guide.h"
#include "playtest/Lessons.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

/// Pictures each step, and of a control that is tapped many times only the first.
template <int kLesson>
void WalkThrough(Tour& tour) {
  constexpr int kMostTaps = 200;
  tour.Begin(Lessons()[kLesson].account);
  // Without this wait the loop could find the tutorial not yet open and end without a picture.
  tour.WaitUntil([] { return TutorialMgr::Instance()->isOpen; });
  const Object* lastLifted = nullptr;
  for (int taps = 0; TutorialMgr::Instance()->isOpen; ++taps) {
    if (taps == kMostTaps) throw std::runtime_error("the tutorial does not end: " + screen::Describe());
    tour.Wait(1.2);
    const std::string step =
        fmt::format("tutorial{}-{:02}-{}", kLesson, taps, TutorialMgr::Instance()->_PlayingTutorial);
    // Steps without a highlight give null and are always pictured. The steps none, A, A, none
    // yield pictures 00, 01 and 03, since skipped steps still count. The old pointer is only
    // compared, so its object may be gone by then.
    const Object* lifted = screen::Shows("TutorialMgr/Highlight") ? Service<Canvas>().Lifted() : nullptr;
    if (!lifted || lifted != lastLifted) tour.Shot(step, 0);
    lastLifted = lifted;
    FollowTutorial(tour);
  }
}

// The template argument is the index into Lessons(), so the names here must keep to that order.
const TourStop kLessons[] = {
    {"tutorial-first-stage", WalkThrough<0>}, {"tutorial-boss", WalkThrough<1>},
    {"tutorial-after-boss", WalkThrough<2>},  {"tutorial-temple", WalkThrough<3>},
    {"tutorial-rebirth", WalkThrough<4>},     {"tutorial-reborn", WalkThrough<5>},
    {"tutorial-dungeon", WalkThrough<6>},     {"tutorial-raid", WalkThrough<7>},
    {"tutorial-tower", WalkThrough<8>},
};

const TourStop kPrologue("prologue", [](Tour& tour) {
  constexpr int kPictures = 6;
  tour.Prepare([](server::AccountStore& store, int account) { store.SetChannel(account, 1); });
  tour.LogIn();
  tour.WaitForScene("Prologue");
  // The first picture waits 4 and the others 6 each, so the last comes 34 after the prologue's
  // scene is reached.
  for (int picture = 0; picture < kPictures; ++picture) tour.Shot(fmt::format("prologue-{}", picture), picture ? 6 : 4);
});

}  // namespace
}  // namespace tenfold
