/*
 * Goes from the launch through consent, sign-in and the choice of a channel, then opens the terms
 * again directly through TermMgr.
 */
#include "net/title/TermMgr.h"
#include "playtest/Screen.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

const TourStop kTitle("title", [](Tour& tour) {
  tour.Launch();
  tour.Shot("title", 1);
  tour.Tap("Title/Begin");
  tour.Wait(0.5);
  // The window need not appear, so its taps depend on it being shown.
  if (screen::Shows("TermMgr/Window")) {
    tour.Tap("TermMgr/Agree0");
    tour.Shot("terms-consent");
    tour.Tap("TermMgr/Agree1");
  }
  tour.Shot("sign-in");
  tour.LogIn();
  tour.Tap("ChannelMgr/1");
  tour.Shot("channel");
  tour.Tap("ChannelMgr/Done");
  tour.Shot("channel-confirm");
  tour.Back();
  TermMgr::Instance()->Show(true);
  tour.Shot("terms");
});

}  // namespace
}  // namespace tenfold
