/*
 * Plays visits to the temple through the real screens, from a prepared account to the gifts the
 * player ends up with. Enter writes a Pilgrim into the server's store before the game starts and
 * then walks from the stage into the temple. SkipToTheAltar and Offer tap through the dialogs that
 * follow, so each depends on the screen the step before it left open. The results are read from
 * the player's state and from what the screen shows.
 */
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "player/state/PlayerMgr.h"
#include "player/temple/TempleSelector.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

constexpr int kGiftOfAllFour = 139;

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
double Medals() { return Player().GetResource(PaymentType::Medal); }
double Tokens(int god) { return Player().GetResource(CSVMgr::Instance()->GetTempleResource(god)); }
// A hero the player does not own has a negative level; level 0 already counts as owned.
bool Owns(int hero) { return Player().GetHeroLv(hero) >= 0; }

class Temple : public Playtest {
 protected:
  struct Pilgrim {
    std::array<int, 4> tokens{};
    int medals = 0;
    int worthyHeroes = 0;
    // -1 stands for a pilgrim who has not chosen a god yet, and such a visit begins with the
    // introduction instead of the altar.
    int god = -1;
  };

  void Enter(const Pilgrim& pilgrim) {
    Begin([&](server::AccountStore& store, int account) {
      accounts::Settled(store, account);
      store.Write(account, "T_Player", {{"Temple", pilgrim.god}});
      store.SetBalance(account, PaymentType::Medal, pilgrim.medals);
      int tokenItem = PaymentType::Medal;
      // The four tokens occupy the slots right after Medal, in the order of the gods. The
      // increment comes first, so with {0, 0, 11, 0} the 11 goes to Medal + 3.
      for (const int tokens : pilgrim.tokens) store.SetBalance(account, ++tokenItem, tokens);
      for (int hero = 0; hero < pilgrim.worthyHeroes; ++hero) store.SetHero(account, hero, 0, 0, 2);
    });
    Tap("BottomUIMgr/Temple");
    WaitForScene("Temple");
  }

  /// For a pilgrim who has a god.
  void SkipToTheAltar() {
    Tap("TempleEffect/Skip");
    Tap("TempleText/Next");
  }

  void Offer() {
    Tap("TempleSelector/Offer");
    Tap("TwoButtonMgr/OK");
  }
};

TEST_F(Temple, AFirstVisitChoosesAGodAndEarnsItsSkill) {
  Enter({.tokens = {0, 0, 11, 0}, .medals = 5});
  for (int page = 0; page < 4; ++page) Tap("TempleText/Next");
  // Calls the selector directly, without a tap, to show that a choice made during the descent is
  // ignored. The god is still -1 a second later.
  TempleSelector::Instance()->SelectTemple(1);
  Wait(1);
  EXPECT_EQ(Player().GetTemple(), -1) << "the gods were still coming down";

  Tap("TempleSelector/God2");
  EXPECT_TRUE(screen::Reads(TextOf(2174)));
  Tap("TempleText/Next");
  Offer();
  EXPECT_EQ(Player().GetTempleGrade(), 1);
  // The price is read from the sheet for god 2, the one tapped above, whose 11 tokens Enter
  // provided.
  EXPECT_EQ(Medals(), 5 - CSVMgr::Instance()->GetTempleStep(2, 0));
  EXPECT_FALSE(screen::Shows("TempleText/Next"));

  Tap("TempleUIMgr/Close");
  Tap("TwoButtonMgr/OK");
  WaitForScene("Stage");
  WaitUntil([] { return screen::Shows("BottomUIMgr/TempleSkill"); });
  ExpectNoMismatch();
}

TEST_F(Temple, AShortageOfMedalsOrHeroesChangesNothing) {
  Enter({.tokens = {35, 21}, .medals = 9, .god = 0});
  SkipToTheAltar();
  Offer();
  EXPECT_TRUE(screen::Reads(Format(TextOf(2312), 5)));
  Tap("OneButtonMgr/OK");

  Tap("TempleSelector/God1");
  Tap("TempleText/Next");
  Offer();
  EXPECT_TRUE(screen::Reads(Format(TextOf(2313), 3)));
  // Two refusals, each with its own message, leave the medals and both gods' tokens exactly as
  // Enter set them.
  EXPECT_EQ(std::tuple(Medals(), Tokens(0), Tokens(1)), std::tuple(9, 35, 21));
  ExpectNoMismatch();
}

TEST_F(Temple, TheTopGradeBringsTheChampionOnceAndNoArtifactYet) {
  // 38 tokens mark a finished god. This offering lifts the first god from 37 to 38, but the fourth
  // stays at 37, so the champion comes and the artifact for all four does not.
  Enter({.tokens = {37, 38, 38, 37}, .medals = 500, .worthyHeroes = 12, .god = 0});
  SkipToTheAltar();
  Offer();
  // The temple cannot be closed until the gift has been shown and confirmed.
  EXPECT_FALSE(screen::Reach("TempleUIMgr/Close"));
  Tap("TempleText/Next");
  Tap("OneButtonMgr/OK");
  EXPECT_TRUE(Owns(29));
  EXPECT_EQ(Player().GetArtifactCnt(), 0);

  Tap("TempleSelector/Offer");
  // At the top grade a further offering does not even open the confirmation, so the champion
  // cannot be earned twice.
  EXPECT_FALSE(screen::Shows("TwoButtonMgr/OK"));
  ExpectNoMismatch();
}

TEST_F(Temple, SkippingStillShowsBothGiftsOfTheFourthGod) {
  Enter({.tokens = {38, 38, 38, 37}, .medals = 500, .worthyHeroes = 12, .god = 3});
  SkipToTheAltar();
  Offer();
  // The fourth god was the last one short of 38, so one offering brings two gifts. Each has its
  // own sequence, and skipping one must still stop at its message.
  for (const int text : {2379, 2380}) {
    EXPECT_TRUE(screen::Reads(TextOf(text)));
    Tap("TempleEffect/Skip");
    EXPECT_TRUE(screen::Reads(TextOf(2381)));
    Tap("OneButtonMgr/OK");
  }
  EXPECT_TRUE(screen::Reach("TempleUIMgr/Close"));
  EXPECT_TRUE(Owns(42));
  EXPECT_EQ(Player().GetArtifactCnt(), 1);
  ExpectNoMismatch();
}

TEST_F(Temple, ClosingTheGameInMidSequenceLosesNoGift) {
  Enter({.tokens = {38, 37, 38, 38}, .medals = 500, .worthyHeroes = 12, .god = 1});
  SkipToTheAltar();
  Offer();
  // Leaves straight after the offering, before any gift message is tapped, so the gifts found
  // after the new login cannot depend on the sequence being watched.
  Leave();
  LogIn();
  EXPECT_TRUE(Owns(18));
  // An assertion that stops the test, because the next line reads the artifact at index 0.
  ASSERT_EQ(Player().GetArtifactCnt(), 1);
  EXPECT_EQ(Player().GetArtifactType(Player().GetArtifactIDX(0)), kGiftOfAllFour);
}

}  // namespace
}  // namespace tenfold
