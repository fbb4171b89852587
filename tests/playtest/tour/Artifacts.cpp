/*
 * Pictures the workshop and the bag, each with a full and an empty account. Collector stocks the
 * account for the workshop, and Upgrade is shared by the awakening and composing tabs, which
 * differ only in the tab opened beforehand.
 */
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

void Collector(server::AccountStore& store, int account) {
  constexpr int kFourGodsGift = 139;
  // Rich comes first; the later lines build on the account it leaves.
  accounts::Rich(store, account);
  store.Write(account, "T_Player", {{"Resurrection", 16}});
  store.AddArtifact(account, kFourGodsGift, false, 12, 5);
  // The numbers run in steps of five, 2, 7, 12 and so on up to 87, one artifact for each of 18
  // families.
  for (int family = 0; family < 18; ++family) store.AddArtifact(account, family * 5 + 2, false, 30);
  store.AddArtifact(account, 58, false, 50, 2);
}

// Expects the right tab to be open, and closes the result at the end so that the next tab can be
// tapped.
void Upgrade(Tour& tour, std::string_view name) {
  for (int row = 1; row <= 5; ++row) tour.Tap(Format("ArtifactMgr/List/{0}", row));
  tour.Shot(Format("{0}-ready", name));
  tour.Tap("ArtifactMgr/UpgradeWithScroll");
  tour.Shot(Format("{0}-confirm", name));
  tour.Tap("TwoButtonMgr/OK");
  tour.Shot(Format("{0}-effect", name), 2);
  tour.Shot(Format("{0}-result", name), 2.1);
  tour.Tap("ArtifactResultMgr/OK");
}

const TourStop kWorkshop("artifacts", [](Tour& tour) {
  tour.Begin(Collector);
  tour.Tap("BottomUIMgr/Hub");
  tour.Tap("ContentsMgr/Workshop");
  tour.Shot("workshop");
  tour.Tap("ArtifactMgr/List/0");
  tour.Shot("workshop-enchant");
  tour.Tap("ArtifactMgr/AwakenTab");
  tour.Shot("workshop-awaken");
  // Must be loaded before the upgrade is tapped. Its single row gives grade 2 at awakening 0 the
  // value -100.
  CSVMgr::Instance()->LoadAwaken_Porbability("_IDX,_Grade,_Awaken,_Awaken_Porbability\n0,2,0,-100\n");
  Upgrade(tour, "workshop-awaken");
  tour.Tap("ArtifactMgr/ComposeTab");
  Upgrade(tour, "workshop-compose");
  tour.Back();

  tour.Tap("BottomUIMgr/Artifacts");
  tour.Shot("artifacts-equipped", 1);
});

const TourStop kBag("bag", [](Tour& tour) {
  tour.Begin(accounts::Rich);
  // The account is already logged in here, so the scrolls go to the running player and not to the
  // store.
  PlayerMgr::Instance()->AddResource(PaymentType::Scroll, 2, true);
  tour.Tap("TopBar/Bag");
  tour.Shot("bag");
  tour.Tap("InventoryMgr/Artifacts");
  tour.Tap("InventoryMgr/List/14");
  tour.Shot("bag-artifacts");
  tour.Tap("InventoryMgr/Sell");
  tour.Shot("bag-decompose");
  tour.Back();
  tour.Tap("InventoryMgr/Items");
  tour.Tap("InventoryMgr/List/3");
  tour.Shot("bag-items");
  tour.Tap("InventoryMgr/Pieces");
  tour.Shot("bag-pieces");
  // The same button that led to decomposing for artifacts opens the amount box for pieces.
  tour.Tap("InventoryMgr/Sell");
  tour.Tap("SellMgr/Amount");
  tour.Shot("bag-sell");
});

const TourStop kEmptyBag("bag-empty", [](Tour& tour) {
  tour.Begin(accounts::Settled);
  tour.Tap("TopBar/Bag");
  tour.Shot("bag-empty");
  tour.Back();
  tour.Tap("BottomUIMgr/Hub");
  tour.Tap("ContentsMgr/Workshop");
  tour.Tap("ArtifactMgr/ComposeTab");
  tour.Shot("workshop-empty");
});

}  // namespace
}  // namespace tenfold
