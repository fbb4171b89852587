/*
 * Follows a visit to the temple from the welcome to the gift for an offering. The account is
 * prepared with tokens and ten heroes, and the stop looks at one god before it turns to another
 * for the offer.
 */
#include "core/types/Items.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

const TourStop kTemple("temple", [](Tour& tour) {
  tour.Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    int tokenItem = PaymentType::Medal;
    // The number is raised before each use, so the four amounts go to the items right after Medal:
    // 37 to the first, 14 to the fourth.
    for (const int tokens : {37, 24, 5, 14}) store.SetBalance(account, ++tokenItem, tokens);
    for (int hero = 10; hero < 20; ++hero) store.SetHero(account, hero, 20, 1, 2);
    store.SetBalance(account, PaymentType::Medal, 86);
  });
  tour.Tap("BottomUIMgr/Temple");
  tour.WaitForScene("Temple");
  tour.Shot("temple-welcome", 1.5);
  tour.Tap("TempleEffect/Skip");
  tour.Shot("temple-gods", 1.2);
  tour.Tap("TempleSelector/God2");
  tour.Shot("temple-introduction");
  tour.Tap("TempleText/Next");
  tour.Shot("temple-chosen");
  tour.Tap("TempleSelector/God0");
  tour.Tap("TempleText/Next");
  tour.Tap("TempleSelector/Offer");
  tour.Shot("temple-offer");
  tour.Tap("TwoButtonMgr/OK");
  tour.Shot("temple-champion");
  tour.Tap("TempleText/Next");
  tour.Shot("temple-gift");
  tour.Tap("OneButtonMgr/OK");
  tour.Shot("temple-top-grade");
});

}  // namespace
}  // namespace tenfold
