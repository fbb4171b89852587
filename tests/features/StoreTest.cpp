/*
 * Plays the store as a player would: an account is prepared on the server, the game starts, and
 * named widgets are tapped until a price, a limit or a reward can be read back. BeginWith has to
 * come first, and Visit then opens the shop and walks its tabs. Purchases run from a row's button
 * through a confirmation to a closing notice, which Confirm and Buy bundle. Results are checked
 * against the player's state and against texts on the screen, and time is moved either by waiting,
 * by the backend's clock or by leaving and logging in again.
 */
#include "features/store/StoreMgr.h"

#include "core/device/PrefsMgr.h"
#include "core/sheets/CSVMgr.h"
#include "features/store/StoreNormalItem.h"
#include "heroes/detail/SummonEffectMgr.h"
#include "heroes/gacha/GachaEffectMgr.h"
#include "heroes/gacha/GachaPercentMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
double Diamonds() { return Player().GetResource(PaymentType::Diamond); }

class Store : public Playtest {
 protected:
  void BeginWith(double diamonds, double crystals = 0) {
    Begin([=](server::AccountStore& store, int account) {
      accounts::Settled(store, account);
      // The diamonds are stored as FreeCash, yet the tests read them back under
      // PaymentType::Diamond through Diamonds().
      store.SetBalance(account, PaymentType::FreeCash, diamonds);
      store.SetBalance(account, PaymentType::Crystal, crystals);
    });
    Wait(1);  // The first tick on a new device fills the cool-downs.
  }

  // The store is opened only when closed, so a second Visit goes on from the tab in view. The
  // names are tapped in order and may end in a button, as in "Normal/1/Buy"; an empty list merely
  // opens the store.
  void Visit(std::initializer_list<std::string> tabs) {
    if (!StoreMgr::Instance()->isOpen) Tap("BottomUIMgr/Store");
    for (const std::string& tab : tabs) Tap("StoreMgr/" + tab);
  }

  void Confirm(const std::string& button) {
    Tap("StoreMgr/" + button);
    Tap("TwoButtonMgr/OK");
  }

  // Besides the confirmation this closes the notice that follows. Restocks and draws show no such
  // notice and use Confirm alone.
  void Buy(const std::string& row) {
    Confirm(row + "/Buy");
    Tap("OneButtonMgr/OK");
  }

  // Plays the video to its end, since the notice tapped here comes only with the reward; hence the
  // long limit of 40.
  void WatchVideo() {
    Tap("StoreMgr/Normal/0/Buy");
    WaitUntil([] { return screen::Shows("OneButtonMgr/OK"); }, 40);
    Tap("OneButtonMgr/OK");
  }

  // True when the tap has opened neither a confirmation, a video nor a purchase sheet. If the row
  // does accept the tap, that window stays open, so a test should expect true here.
  bool Refuses(const std::string& row) {
    Tap("StoreMgr/" + row + "/Buy");
    Wait(0.2);
    return !screen::Shows("TwoButtonMgr/OK") && !screen::Shows("Video") && !screen::Shows("Purchase");
  }

  // Zero hours make a plain new login. The attendance window may or may not cover the stage, so
  // its button is tapped only if it can be.
  void ComeBackAfter(double hours) {
    Leave(hours);
    EnterStage();
    Wait(1);
    TryTap("AttendanceMgr/Close");
  }

  // Counts the first eight rows at most, and leaves the mail window open for the caller to close.
  int MailsOfDailyPost() {
    constexpr int kDailyPostText = 1936;
    Tap("TopBar/Menu");
    Wait(0.4);
    Tap("SideMenu/Mail");
    Wait(0.5);
    int count = 0;
    for (int row = 0; row < 8; ++row) count += screen::Shows(Format("MailMgr/{0}/'{1}'", row, TextOf(kDailyPostText)));
    return count;
  }

  static int TurnedCards() {
    int count = 0;
    for (int card = 0; card < 11; ++card) count += screen::Shows(Format("GachaEffectMgr/Card{0}/Face", card));
    return count;
  }
};

TEST_F(Store, CashBuysOnlyOnceItIsPaid) {
  BeginWith(0);
  Visit({"Normal/1/Buy"});
  Tap("Purchase/Decline");
  Wait(1);
  EXPECT_EQ(Diamonds(), 0);

  Visit({"Normal/1/Buy"});
  Tap("Purchase/Confirm");
  Tap("OneButtonMgr/OK");
  EXPECT_EQ(Player().GetResourceDivision(PaymentType::Diamond), 200);

  // An unknown product must leave the 200 diamonds as they are.
  StoreMgr::Instance()->BuyPackage("no such product");
  EXPECT_EQ(Diamonds(), 200);
  ExpectNoMismatch();
}

TEST_F(Store, CashIsAskedInTheCurrencyOfTheLanguage) {
  BeginWith(0);
  Visit({});
  EXPECT_TRUE(screen::Shows("StoreMgr/Normal/1/'$2'"));
  Back();

  // The store was closed just before, so the next Visit opens it anew and its rows are written in
  // the new currency.
  PrefsMgr::Instance()->SetLanguage(0);
  Visit({});
  EXPECT_TRUE(screen::Shows("StoreMgr/Normal/1/'₩2,700'"));
  Visit({"Passes", "Daily/0/Buy"});
  Wait(0.5);
  EXPECT_TRUE(screen::Shows("Purchase/'₩6,600'"));
}

TEST_F(Store, DiamondsBuyGoldAndBoostsUntilTheyRunOut) {
  // The prices in the order of purchase: 50 for gold, 90 for speed, twice 30 for auto skill. The
  // last 10 are too few for a third auto skill.
  BeginWith(50 + 90 + 30 + 30 + 10);
  const double gold = Player().GetResource(PaymentType::Gold);
  Visit({"DiaShop", "Gold"});
  Buy("Normal/1");
  // 18,000 seconds are five hours of the fairy's income.
  EXPECT_NEAR(Player().GetResource(PaymentType::Gold) - gold, Player().GetFairyRewardPerSecond() * 18'000, 1e4);

  Visit({"Boosts"});
  Buy("Normal/2");
  EXPECT_EQ(Player().GetBoughtPlaySpeed(), 3);
  Buy("Normal/4");
  Buy("Normal/4");
  // The second hour is added to the end of the first, not counted from now: 2 x 3600 seconds
  // remain, give or take the time the taps took.
  EXPECT_NEAR(Player().GetAutoSkill() - SystemMgr::GetTimestamp(), 2 * 3600, 5);
  EXPECT_EQ(Diamonds(), 10);

  const double autoSkill = Player().GetAutoSkill();
  // With 10 diamonds against a price of 30 the confirmation still appears; its OK leads to a
  // second question instead of a purchase.
  Confirm("Normal/4/Buy");
  Tap("TwoButtonMgr/OK");  // "Visit the store?"
  EXPECT_EQ(StoreMgr::Instance()->_Store, StoreType::CashShop);
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_EQ(Player().GetAutoSkill(), autoSkill);
  ExpectNoMismatch();
}

TEST_F(Store, ALimitHoldsAtOnceAndTheCalendarLiftsIt) {
  BeginWith(5000);
  Visit({"DiaShop"});
  Buy("Normal/0");          // once in a lifetime
  // Confirm leaves the notice open, so the next line sees the row sold out before anything is
  // dismissed.
  Confirm("Normal/1/Buy");  // once a week
  EXPECT_TRUE(screen::Shows("StoreMgr/Normal/1/'Sold Out'"));
  Tap("OneButtonMgr/OK");
  EXPECT_TRUE(Refuses("Normal/1"));
  Visit({"Gold"});
  EXPECT_FALSE(screen::Reads("Sold Out")) << "a recycled row keeps nothing of its last entry";

  ComeBackAfter(7 * 24);
  Visit({"DiaShop"});
  EXPECT_TRUE(Refuses("Normal/0"));
  Buy("Normal/1");
  // 300 for the lifetime offer and 600 for each of the two weekly ones leave 3,500.
  EXPECT_EQ(Diamonds(), 5000 - 300 - 2 * 600);
  ExpectNoMismatch();
}

TEST_F(Store, TheTutorialsFreeDrawLeavesEachButtonAsItStood) {
  BeginWith(5000);
  Visit({"DiaShop"});
  Buy("Normal/0");  // once in a lifetime
  // The flag is set directly while the store is open, so the rows need the wait below to show it.
  StoreMgr::Instance()->_IsGachaFree = true;
  Wait(1.1);
  const auto button = [](int row) {
    return static_cast<StoreNormalItem*>(StoreMgr::Instance()->_DynamicScroll[StoreMgr::Normal]->GetItem(row))
        ->_Button->SpriteName();
  };
  EXPECT_TRUE(screen::Shows("StoreMgr/Normal/0/'Free'"));
  // Row 0 is sold out and keeps that sprite under its 'Free' caption; row 1 can still be bought
  // and keeps the normal one.
  EXPECT_EQ(button(0), "Btn_onClick");
  EXPECT_EQ(button(1), "Btn_nor");
}

TEST_F(Store, AWholeVideoPaysThenCoolsDownAndItsCountClearsAtMidnight) {
  BeginWith(0);
  Visit({"Normal/0/Buy"});
  // Closing the video after ten seconds pays nothing and does not count towards the daily five.
  Wait(10);
  Tap("Video/Close");
  Wait(1);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_TRUE(screen::Reads("Daily 0/5"));

  WatchVideo();
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_TRUE(screen::Reads("Daily 1/5"));
  const auto countdown = [](int row) {
    return static_cast<StoreNormalItem*>(StoreMgr::Instance()->_DynamicScroll[StoreMgr::Normal]->GetItem(row))
        ->GetRemainChargedTime();
  };
  EXPECT_TRUE(screen::Reads("Back in "));
  // "4:5" matches 4:50 to 4:59, a five-minute cool-down of which up to ten seconds have passed.
  // Advancing 301 seconds below therefore ends it.
  EXPECT_TRUE(countdown(0).starts_with("Back in 4:5")) << countdown(0);
  EXPECT_EQ(countdown(1), "None");
  EXPECT_TRUE(Refuses("Normal/0"));

  backend->clock.Advance(301);
  Wait(2.5);
  WatchVideo();
  EXPECT_EQ(Diamonds(), 20);
  ExpectNoMismatch();

  ComeBackAfter(0);
  Visit({});
  EXPECT_TRUE(screen::Reads("Daily 2/5"));
  // The store stays open while the clock jumps, so the count has to clear without a new login.
  backend->clock.Advance(15 * 3600);
  Wait(2.5);
  EXPECT_TRUE(screen::Reads("Daily 0/5"));
}

TEST_F(Store, ADailyPackageMailsItsParcelsOnTheFollowingDays) {
  BeginWith(0);
  Visit({"Passes", "Daily/0/Buy"});
  Tap("Purchase/Confirm");
  Tap("OneButtonMgr/OK");
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_TRUE(screen::Reads("Days left: 30"));
  EXPECT_TRUE(Refuses("Daily/0"));

  // Two parcels arrive a day and none is collected, so the rows add up to 2 and then 4.
  for (const int day : {1, 2}) {
    ComeBackAfter(24);
    EXPECT_EQ(MailsOfDailyPost(), 2 * day);
  }
  Back();
  Visit({"Passes"});
  EXPECT_TRUE(screen::Reads("Days left: 28"));
  ExpectNoMismatch();
}

TEST_F(Store, TheExchangerSellsItsStockAndRestocksAtARisingPrice) {
  constexpr int kRolledSlot = 4;
  BeginWith(35, 20'000);
  Visit({"Exchanger"});
  Buy("Secret/0");
  EXPECT_EQ(Player().GetResource(PaymentType::AttackStone), 10);
  EXPECT_EQ(Player().GetResource(PaymentType::Crystal), 20'000 - 120);

  // The stock is read from the player, as it is not a fixed number, and bought down to nothing.
  for (int left = Player().GetSecret_StoreSCnt(0, kRolledSlot); left > 0; --left) Buy("Secret/4");
  EXPECT_TRUE(Refuses("Secret/4"));

  // The first restock is free, the second costs 10 and the third 20: 35, 25, 5. The fourth costs
  // more than the 5 left and leads to the cash shop.
  for (const int diamondsLeft : {35, 25, 5}) {
    Confirm("Restock");
    EXPECT_EQ(Diamonds(), diamondsLeft);
    EXPECT_GT(Player().GetSecret_StoreSCnt(0, kRolledSlot), 0);
  }
  Confirm("Restock");
  EXPECT_EQ(StoreMgr::Instance()->_Store, StoreType::CashShop);
  EXPECT_EQ(Diamonds(), 5);
  ExpectNoMismatch();
}

TEST_F(Store, ADrawIsGrantedAtOnceAndRevealedCardByCard) {
  // 40 pay for the single artifact and 500 for each of the two eleven-card draws, down to exactly
  // 0.
  BeginWith(40 + 500 + 500);
  Visit({"DiaShop", "Summon"});
  Confirm("Normal/3/Buy");
  WaitUntil([] { return GachaEffectMgr::Instance()->_IsPlay; });
  // The artifact is already owned while the reveal is still playing.
  EXPECT_EQ(Player().GetArtifactCnt(), 1);
  WaitUntil([] { return screen::Shows("GachaEffectMgr/OK"); }, 10);
  EXPECT_EQ(TurnedCards(), 1);
  Tap("GachaEffectMgr/OK");
  EXPECT_FALSE(GachaEffectMgr::Instance()->_IsPlay);

  // Tapped through: the sure hero comes last, and is presented before its card turns.
  Confirm("Normal/2/Buy");
  // Stops once ten cards are turned and the hero's presentation is up. The limit of 100 taps keeps
  // a stuck reveal from looping for ever.
  for (int taps = 0; TurnedCards() < 10 || !SummonEffectMgr::Instance()->GetIsVisible(); ++taps) {
    ASSERT_LT(taps, 100);
    TapAt({-600, 0});
    Wait(0.2);
  }
  EXPECT_EQ(TurnedCards(), 10);
  WaitUntil([] { return screen::Shows("GachaEffectMgr/OK"); }, 20);
  EXPECT_EQ(TurnedCards(), 11);
  Tap("GachaEffectMgr/OK");

  Confirm("Normal/2/Buy");
  Tap("GachaEffectMgr/Skip");
  Wait(0.3);
  EXPECT_FALSE(SummonEffectMgr::Instance()->GetIsVisible());
  EXPECT_EQ(TurnedCards(), 11);
  Tap("GachaEffectMgr/OK");
  EXPECT_EQ(Diamonds(), 0);
  ExpectNoMismatch();
}

TEST_F(Store, TheOddsOfAnElevenDrawIncludeItsSureHero) {
  BeginWith(0);
  Visit({"DiaShop", "Summon"});
  // The eleven-card draw in row 2 lists the odds of the ordinary cards and those of the sure hero,
  // 100 each, so its lines add up to 200.
  for (const auto& [row, total] : {std::pair{0, 100}, {2, 200}, {5, 100}}) {
    Tap(Format("StoreMgr/Normal/{0}/Odds", row));
    const GachaPercentMgr& odds = *GachaPercentMgr::Instance();
    double sum = 0;
    // std::stod reads the leading number and ignores whatever text follows it.
    for (int line = 0; line < odds._DynamicScroll[0]->GetCnt(); ++line) sum += std::stod(odds.GetGachaPercent(line));
    EXPECT_NEAR(sum, total, 0.1) << "row " << row;
    Back();
  }
}

}  // namespace
}  // namespace tenfold
