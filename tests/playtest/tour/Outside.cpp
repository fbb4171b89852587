/*
 * Pictures what covers the game from outside: a purchase begun in the store and left again, then a
 * video started directly through VungleMgr.
 */
#include "playtest/Tour.h"
#include "services/ads/VungleMgr.h"

namespace tenfold {
namespace {

const TourStop kOutside("outside", [](Tour& tour) {
  tour.Begin();
  tour.Tap("BottomUIMgr/Store");
  tour.ScrollTo("StoreMgr/Normal/Scroll", "StoreMgr/Normal/5/Buy");
  tour.Tap("StoreMgr/Normal/5/Buy");
  tour.Shot("purchase");
  tour.Back();
  tour.Back();
  VungleMgr::Instance()->ShowAD({});
  tour.Shot("video", 12);
});

}  // namespace
}  // namespace tenfold
