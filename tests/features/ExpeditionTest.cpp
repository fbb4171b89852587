/*
 * Plays expeditions through the game's own windows, from choosing a party to claiming its reward,
 * after checking the price and tier rules on their own. The account is prepared on the server
 * side, taps drive the client, and the backend clock is moved to end a trip early. Most tests
 * watch town 0 through its state, party and diamonds.
 */
#include "features/exploration/Expedition.h"

#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

using enum Expedition::State;

TEST(ExpeditionRules, FinishingNowCostsFifteenForEachFiveMinutesBegun) {
  EXPECT_EQ(FinishNowPrice(299.9), 15);
  EXPECT_EQ(FinishNowPrice(300), 30);
  // An hour is twelve full periods, and the thirteenth has begun: 13 x 15 = 195.
  EXPECT_EQ(FinishNowPrice(3600), 195);
}

TEST(ExpeditionRules, TheOuterTiersTakeTheirSharesAndTheMiddleTheRest) {
  const auto shares = [](double lowest, double highest) {
    std::vector<int> rolls(3);
    // Counting all hundred rolls shows each tier's exact share in per cent.
    for (int roll = 0; roll < 100; ++roll) ++rolls[RewardTier(roll, lowest, highest)];
    return rolls;
  };
  EXPECT_EQ(shares(500, 100), (std::vector{50, 40, 10}));
  // Shares are in tenths of a per cent. Rolls 0 to 12 lie below 12.5, which makes 13; rolls 88 to
  // 99 lie in the top 12.5, which makes 12.
  EXPECT_EQ(shares(125, 125), (std::vector{13, 75, 12}));
  EXPECT_EQ(shares(0, 0), (std::vector{0, 100, 0}));
  // When the shares add up to more than the whole, the highest tier takes its part first.
  EXPECT_EQ(shares(500, 1000), (std::vector{0, 0, 100}));
}

class Expeditions : public Playtest {
 protected:
  static PlayerMgr& Player() { return *PlayerMgr::Instance(); }
  static Expedition::State State() { return Expedition(0).GetState(); }
  static double Diamonds() { return Player().GetResource(PaymentType::FreeCash); }

  static std::vector<int> Party(int town) {
    std::vector<int> heroes;
    for (int slot = 0; slot < Player().GetExplorationHeroCnt(town); ++slot) {
      heroes.push_back(Player().GetExplorationHero(town, slot));
    }
    return heroes;
  }

  void OpenTown(int town) {
    Tap("BottomUIMgr/Challenge");
    Tap("ChallengeMgr/Explore");
    Tap(Format("ExplorationMgr/Town{0}", town));
  }

  void SetOut(const Preparation& account = accounts::Rich) {
    Begin(account);
    OpenTown(0);
    Tap("ExplorationListMgr/Auto");
    Tap("ExplorationListMgr/Start");
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(State(), Running);
  }
};

TEST_F(Expeditions, ATownOpensAtItsStageAndTakesOnlyItsRace) {
  Begin([](server::AccountStore& store, int account) {
    accounts::Settled(store, account);
    store.SetStage(account, 39);
    // With the starters 0 and 1 these are four humans; the third starter is an elf.
    store.SetHero(account, 3, 0, 0, 0);
    store.SetHero(account, 5, 0, 4, 5);
  });
  OpenTown(2);
  EXPECT_TRUE(screen::Reads("Opens at stage 80"));
  Tap("OneButtonMgr/OK");
  Tap("ExplorationMgr/Town1");
  Tap("ExplorationListMgr/Auto");
  // The strongest hero, 5, comes first; the equal ones follow in the order of their numbers.
  EXPECT_EQ(Party(1), (std::vector{5, 0, 1, 3}));
  EXPECT_FALSE(screen::Shows("ExplorationListMgr/List/0"));

  // Takes hero 0 out. Three heroes cannot start, and hero 0 then returns at the end because the
  // others have moved up.
  Tap("ExplorationListMgr/Slot1");
  Tap("ExplorationListMgr/Start");
  EXPECT_EQ(Expedition(1).GetState(), Free);
  Tap("ExplorationListMgr/List/0/Card");
  EXPECT_EQ(Party(1), (std::vector{5, 1, 3, 0}));

  Back();
  Tap("ExplorationMgr/Town0");
  Tap("ExplorationListMgr/Auto");
  EXPECT_EQ(Party(0), std::vector<int>()) << "only the elf is left";
  ExpectNoMismatch();
}

TEST_F(Expeditions, ARecalledPartyStaysTogether) {
  SetOut();
  // While the party is away, a tap on a slot must not remove its hero; four are still there after
  // the recall.
  Tap("ExplorationListMgr/Slot0");
  Tap("ExplorationListMgr/Start");
  Tap("TwoButtonMgr/OK");
  EXPECT_EQ(State(), Free);
  EXPECT_EQ(Party(0).size(), 4);
  ExpectNoMismatch();
}

TEST_F(Expeditions, HurryingCostsDiamondsEvenWithTheChargesSpent) {
  SetOut();
  for (int trip = 0; trip < 4; ++trip) {
    const double before = Diamonds();
    Tap("ExplorationListMgr/Auto");
    Tap("TwoButtonMgr/OK");
    // A price of 30 means that at least five but less than ten minutes were left.
    EXPECT_EQ(Diamonds(), before - 30);
    Tap("ExplorationListMgr/Claim");
    // A bonus may open a further window, so this goes back until the start button can be reached.
    while (!screen::Reach("ExplorationListMgr/Start")) {
      Back();
      Wait(0.5);
    }
    Tap("ExplorationListMgr/Start");
  }
  EXPECT_EQ(Player().GetAchievementValue(AchieveType::Normal, GoalType::ExpeditionsClaimed), 4);
  ExpectNoMismatch();
}

TEST_F(Expeditions, AQuestionAnsweredAfterTheEndChangesNothing) {
  SetOut();
  const double before = Diamonds();
  for (const char* button : {"Auto", "Start"}) {
    // Sets the end a minute ahead, so each button finds a running trip and asks its question.
    Player().SetExplorationTime(0, backend->clock.Now() + 60, true);
    Frame();
    Tap(Format("ExplorationListMgr/{0}", button));
    // The trip ends while the question is open, so the answer must neither charge diamonds nor
    // recall the party.
    backend->clock.Advance(3600);
    Tap("TwoButtonMgr/OK");
    Frame();
    EXPECT_EQ(State(), Finished) << button;
    EXPECT_EQ(Diamonds(), before) << button;
  }
}

TEST_F(Expeditions, AClaimFromAnEmptiedRewardGroupFreesTheTownAndGrantsNothing) {
  SetOut();
  backend->clock.Advance(CSVMgr::Instance()->GetExplorationTime(0) + 1);
  Wait(0.2);
  // Replaces the loaded table with an empty one after the trip has ended, so the claim finds
  // nothing to draw from.
  CSVMgr::Instance()->LoadTable("RewardGroup", "a heading and no rows\n");
  const int artifacts = Player().GetArtifactCnt();
  Tap("ExplorationListMgr/Claim");
  EXPECT_EQ(State(), Free);
  EXPECT_TRUE(screen::Reads("they brought"));
  EXPECT_EQ(Player().GetArtifactCnt(), artifacts);
  Tap("ExplorationResultMgr/OK");
}

TEST_F(Expeditions, ThePartyComesBackWhileTheGameIsClosedAndMayBringABonus) {
  SetOut([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    for (int hero = 0; hero < 4; ++hero) store.SetHero(account, hero, 150, 4, 5);
  });
  EXPECT_TRUE(screen::Reads("76%"));
  Leave(1);
  EnterStage();
  OpenTown(0);
  const int exp = Player().GetExp();
  Tap("ExplorationListMgr/Claim");
  EXPECT_EQ(State(), Free);
  EXPECT_GE(Player().GetExp(), exp + CSVMgr::Instance()->GetExplorationExp(0));
  EXPECT_TRUE(screen::Reads("they brought"));

  // Works after the claim, because the bonus is decided only when the first result window is
  // closed.
  for (int hero = 0; hero < 4; ++hero) Player().SetHero(hero, 150, 4, 7);  // beyond any hero: a certain bonus
  Tap("ExplorationResultMgr/OK");
  EXPECT_TRUE(screen::Reads("they also found"));
  Tap("ExplorationResultMgr/OK");
  EXPECT_FALSE(screen::Shows("ExplorationResultMgr/Window"));
  // Only the client's copy was raised; it must match the server's heroes again before the
  // comparison.
  for (int hero = 0; hero < 4; ++hero) Player().SetHero(hero, 150, 4, 5);
  ExpectNoMismatch();
}

}  // namespace
}  // namespace tenfold
