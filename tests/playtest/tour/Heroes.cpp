/*
 * Walks through the hero, fairy and party screens, taking a named picture at each point of
 * interest. The stops start from one of two prepared accounts: a rich one with hero pieces to
 * spend, or a bare one with two places of the party filled. The taps name controls by path, and
 * they lean on the screen that the earlier taps left open, so a step moved or dropped can leave
 * the later paths with nothing to reach.
 */
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

constexpr int kByStarsText = 525;
constexpr int kFirstPieceItem = 18;
constexpr int kMissingHero = 4;

void WithPiecesToSpend(server::AccountStore& store, int account) {
  accounts::Rich(store, account);
  store.SetBalance(account, kFirstPieceItem, 600);
  // Piece items follow the heroes' numbers, so hero 4 has item 18 + 4 = 22. The balances come
  // after Rich, so that nothing it sets can replace them.
  store.SetBalance(account, kFirstPieceItem + kMissingHero, 64);
  store.SetBalance(account, PaymentType::Gold, 4.2e8);
}

void JustSetOut(server::AccountStore& store, int account) {
  accounts::Settled(store, account);
  // Two heroes are placed and -1 leaves a place empty, which gives kNewParty an empty third place
  // to tap.
  store.SetParty(account, {0, 1, -1, -1});
}

const TourStop kGrowth("heroes-growth", [](Tour& tour) {
  tour.Begin(WithPiecesToSpend);
  tour.Tap("BottomUIMgr/Party0");
  tour.Tap("HeroAndFairyMgr/Step10");
  tour.Shot("growth");
  tour.Tap("HeroAndFairyMgr/Album");
  tour.Shot("fairy-album");
  tour.Back();

  tour.Tap("HeroAndFairyMgr/Slot0/Card");
  tour.Shot("hero-stats");
  tour.Tap("HeroInfoMgr/SkillTab");
  tour.Shot("hero-skills");
  tour.Tap("HeroInfoMgr/Promote");
  tour.Tap("TwoButtonMgr/OK");
  tour.Shot("hero-promoted");
  tour.Tap("UpgradeResultMgr/OK");
  tour.Tap("HeroInfoMgr/Awaken");
  tour.Tap("TwoButtonMgr/OK");
  tour.Shot("hero-awakened", 2.5);
});

const TourStop kNewParty("heroes-new", [](Tour& tour) {
  tour.Begin(JustSetOut);
  tour.Tap("BottomUIMgr/Party0");
  tour.Shot("growth-new", 1.5);
  tour.Tap("HeroAndFairyMgr/Slot2/Add");
  tour.Shot("party-placing");
});

const TourStop kEditor("heroes-editor", [](Tour& tour) {
  tour.Begin(WithPiecesToSpend);
  tour.Tap("BottomUIMgr/Heroes");
  tour.Shot("party");
  tour.Tap("HeroListMgr/Sort");
  tour.Shot("party-sort");
  tour.Tap("'" + TextOf(kByStarsText) + "'");
  tour.Tap("HeroListMgr/Filter");
  tour.Shot("party-filter");
  tour.Back();

  tour.Tap("HeroListMgr/BondsTab");
  tour.Shot("party-effects");
  tour.Tap("HeroListMgr/Filter");
  tour.Shot("party-effects-filter");
  tour.Back();
  tour.Tap("HeroListMgr/BookTab");
  tour.Shot("hero-book");
});

const TourStop kAlone("heroes-alone", [](Tour& tour) {
  tour.Begin(WithPiecesToSpend);
  tour.Tap("BottomUIMgr/Hub");
  tour.Tap("ContentsMgr/Bonds");
  tour.Shot("bonds-alone");
  tour.Back();

  tour.Tap("BottomUIMgr/Hub");
  tour.Tap("ContentsMgr/HeroBook");
  tour.Shot("hero-book-alone");
  // This 4 is kMissingHero, whose pieces WithPiecesToSpend has supplied for the summoning below;
  // the two must change together.
  tour.Tap("HeroViewMgr/4/Card");
  tour.Shot("hero-missing");
  tour.Tap("HeroInfoMgr/SkillTab");
  tour.Drag({-312, 0}, {-252, 0});
  tour.Shot("hero-skills-locked");
  tour.Tap("HeroInfoMgr/Summon");
  tour.Tap("TwoButtonMgr/OK");
  tour.Shot("summon-charging", 3);
  tour.Shot("summon-revealed", 2.4);
});

}  // namespace
}  // namespace tenfold
