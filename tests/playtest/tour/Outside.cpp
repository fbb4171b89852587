#include "host/outside/Outside.h"

#include "playtest/Tour.h"
#include "services/ads/VungleMgr.h"

namespace tenfold {
namespace {

const TourStop kOutside("outside", [](Tour& tour) {
  tour.Begin();
  Outside::Get().purchase->Buy({"1", "Chest of Diamonds", "$10"}, {});
  tour.Shot("purchase");
  tour.Back();
  VungleMgr::Instance()->ShowAD({});
  tour.Shot("video", 12);
});

}  // namespace
}  // namespace tenfold
