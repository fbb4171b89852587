/*
 * Pictures the store's tabs, the summoning sequence and the mailbox. The stops buy for real within
 * the game, so each purchase is followed through its confirmation and its notice before the next
 * control is tapped. Row paths such as Normal/0 refer to whichever tab is open, which makes the
 * order of the tab taps matter.
 */
#include "core/types/Items.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

// Fits only purchases that ask in the two-button window. The daily pass is confirmed in the
// purchase window instead, so it is tapped out by hand.
void Buy(Tour& tour, std::string_view button) {
  tour.Tap(button);
  tour.Tap("TwoButtonMgr/OK");
}

const TourStop kStore("store", [](Tour& tour) {
  tour.Begin();
  tour.Wait(1);  // The first tick on a new device fills the cool-downs.
  tour.Tap("BottomUIMgr/Store");
  tour.Tap("StoreMgr/Normal/0/Buy");
  tour.Wait(33);
  tour.Tap("OneButtonMgr/OK");
  tour.Shot("store-diamonds");

  tour.Tap("StoreMgr/Passes");
  tour.Tap("StoreMgr/Daily/0/Buy");
  tour.Tap("Purchase/Confirm");
  tour.Tap("OneButtonMgr/OK");
  tour.Shot("store-passes");

  tour.Tap("StoreMgr/DiaShop");
  Buy(tour, "StoreMgr/Normal/0/Buy");
  tour.Tap("OneButtonMgr/OK");
  tour.Shot("store-packages");
  tour.Tap("StoreMgr/Gold");
  tour.Shot("store-gold");
  tour.Tap("StoreMgr/Boosts");
  tour.Shot("store-boosts");

  tour.Tap("StoreMgr/Exchanger");
  tour.Shot("store-exchanger");
  Buy(tour, "StoreMgr/Restock");
  // Rows count from 0, so this is the twentieth; it is scrolled to before the picture of the new
  // stock.
  tour.ScrollTo("StoreMgr/Secret/Scroll", "StoreMgr/Secret/19/Buy");
  tour.Shot("store-exchanger-restocked");
});

const TourStop kSummons("summons", [](Tour& tour) {
  tour.Begin();
  tour.Tap("BottomUIMgr/Store");
  tour.Tap("StoreMgr/DiaShop");
  tour.Tap("StoreMgr/Summon");
  tour.Shot("summons-store");
  tour.Tap("StoreMgr/Terms");
  tour.Shot("summons-terms");
  tour.Back();
  tour.Tap("StoreMgr/Normal/2/Odds");
  tour.Shot("summons-odds");
  tour.Back();

  Buy(tour, "StoreMgr/Normal/2/Buy");
  // The delays of the two pictures add up: the second comes about 2.3 seconds after the purchase,
  // and only then is the rest skipped.
  tour.Shot("summons-circle", 1.6);
  tour.Shot("summons-omen", 0.7);
  tour.Tap("GachaEffectMgr/Skip");
  tour.Shot("summons-heroes", 2);
  tour.Tap("GachaEffectMgr/OK");

  // Spelling out the first pair fixes the element type, so the second can be bare braces. The path
  // below starts with std::string because two literals cannot be joined with a plus.
  for (const auto& [row, shot] : {std::pair{"5", "summons-artifacts"}, {"3", "summons-single"}}) {
    Buy(tour, std::string("StoreMgr/Normal/") + row + "/Buy");
    tour.Tap("GachaEffectMgr/Skip");
    tour.Shot(shot, 2);
    tour.Tap("GachaEffectMgr/OK");
  }
});

const TourStop kMail("mail", [](Tour& tour) {
  tour.Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.SendMail(account, 1936, 1937, ItemType::GameSpeed, 2, 1800);
    store.SendMail(account, 0, 0, ItemType::Treasure, 6, 1);
    store.SendMail(account, 108, 109, ItemType::HeroPiece, 9, 1);
  });
  tour.Tap("TopBar/Menu");
  tour.Wait(0.4);
  tour.Tap("SideMenu/Mail");
  tour.Shot("mail");
  tour.Tap("MailMgr/ClaimAll");
  tour.Tap("OneButtonMgr/OK");
  // One mail is still in the first row after claiming all, and it is claimed by itself before the
  // list is pictured empty.
  tour.Tap("MailMgr/0/Claim");
  tour.Shot("mail-box-opened");
  tour.Tap("OneButtonMgr/OK");
  tour.Shot("mail-empty");
});

}  // namespace
}  // namespace tenfold
