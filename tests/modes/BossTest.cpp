/*
 * Plays boss fights through the real screens and checks what a win, a defeat, a fever and a boss
 * pass do to the stage, the balances and the clock. The fight tests start from an account written
 * by EnterAt, go in with MeetBoss, a scene change or a pass, and then overwrite the enemy's health
 * or attack so that the outcome does not hang on ordinary damage. FellBoss and ExpectDefeat carry
 * the two endings. The reward test at the end calls a static function and needs no game.
 */
#include "battle/BattleFixture.h"
#include "battle/fever/FeverMgr.h"
#include "core/device/PrefsMgr.h"
#include "host/platform/Format.h"
#include "modes/boss/BossMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

// The parameter is the play speed, which ExpectDefeat compares with the clock's scale once the
// party is back on the road.
class BossTest : public BattleAtSpeed {
 protected:
  /// Once reborn, with twelve boss passes.
  void EnterAt(int stage) {
    Enter([stage](auto& store, int account) {
      store.SetStage(account, stage);
      for (const int starter : {0, 1, 2}) store.SetHero(account, starter, 120);
      store.Write(account, "T_Player", {{"Resurrection", 1}});
      store.SetBalance(account, PaymentType::StorySkipTicket, 12);
    });
  }

  // Stage 9 is the base the tests count from: a win makes it 10, a defeat leaves it at 9.
  void MeetBoss() {
    EnterAt(9);
    EnterBoss();
    WaitForFight();
  }

  /// Before a boss that cannot fall or strike, stops the fever's reel and waits for the tapping window; returns the
  /// multiplier the reel stopped at.
  int OpenTheTappingWindow() {
    MeetBoss();
    Enemy(0)._ATK = 0;
    Enemy(0)._MaxHP = Enemy(0)._RemainHP = 1e9;
    FeverMgr::Instance()->FeverSet();
    Tap("SlotMachine/Stop");
    Wait(0.2);
    // Has to be read before the tapping window opens, since the label is gone by then. A reel that
    // shows neither x3 nor x2 counts as 1, so callers can multiply without a special case.
    const int multiplier = screen::Shows("SlotMachine/'x3'") ? 3 : screen::Shows("SlotMachine/'x2'") ? 2 : 1;
    WaitUntil([] { return screen::Shows("Tapping"); }, 1.5, "the tapping");
    return multiplier;
  }

  // Leaves the boss one point of health, not none, so that the fight itself still has to land the
  // last blow and reach its result.
  void FellBoss() {
    Enemy(0)._RemainHP = 1;
    for (const auto& hero : Units()._HeroList) hero->InitHP(true);
    WaitUntil([] { return BossMgr::Instance()->_Result == BattleResult::Success; }, 20, "the win");
  }

  void ExpectDefeat() {
    WaitUntil([] { return screen::Shows("BossResult/Defeat"); }, 4, "the defeat window");
    // The clock stands still only while the defeat window is up, so the scale is read before the
    // wait for the road and again after it.
    EXPECT_EQ(GameClock().Scale(), 0);
    WaitForScene("Stage", 9);
    EXPECT_EQ(GameClock().Scale(), GetParam());
    EXPECT_EQ(Player().GetStageFull(), 9);
    EXPECT_EQ(Player().GetResource(PaymentType::Medal), 0);
    EXPECT_EQ(PrefsMgr::Instance()->GetBossAuto(), 1);
    ExpectNoMismatch();
  }
};
INSTANTIATE_TEST_SUITE_P(AtSpeed, BossTest, testing::Values(1, 3), testing::PrintToStringParamName());

TEST_P(BossTest, AFallenPartyLoses) {
  MeetBoss();
  Enemy(0)._ATK = 1e6;
  WaitUntil([] { return Units().GetHeroListCnt() == 0; });
  ExpectDefeat();
}

TEST_P(BossTest, SurrenderLoses) {
  MeetBoss();
  Tap("Surrender");
  // Three heroes still stand, so the defeat that follows cannot come from a fallen party.
  EXPECT_EQ(Units().GetHeroListCnt(), 3);
  ExpectDefeat();
}

TEST_P(BossTest, SurrenderAfterTheWinIsIgnored) {
  MeetBoss();
  FellBoss();
  // The result is already Success here, and the tap must not turn it into a defeat: the stage
  // still goes from 9 to 10 and one medal is paid.
  Tap("Surrender");
  WaitUntil([] { return screen::Shows("BossResult/Victory"); }, 4, "the victory window");
  Tap("BossResult/OK");
  WaitForScene("Stage", 4);
  EXPECT_EQ(Player().GetStageFull(), 10);
  EXPECT_EQ(Player().GetResource(PaymentType::Medal), 1);
  ExpectNoMismatch();
}

TEST_P(BossTest, FeverPaysForEveryTapOnceTheBossFalls) {
  const int multiplier = OpenTheTappingWindow();
  for (int tap = 0; tap < 40; ++tap) TapAt({420, 30});
  WaitUntil([] { return !screen::Shows("Tapping"); }, 5, "the end of the tapping");

  const double won = FeverMgr::Instance()->GetFeverGold();
  // A tap earns one hundredth of the fairy's reward, times the multiplier: 40 taps at x3 come to
  // 1.2 rewards.
  EXPECT_DOUBLE_EQ(won, Player().GetFairyReward() * 40 / 100 * multiplier);
  const double killGold = Player().GetRewardGoldWhenKillEnemy();
  FellBoss();
  WaitUntil([] { return screen::Shows("BossResult/Victory"); }, 4, "the victory window");
  EXPECT_DOUBLE_EQ(BossMgr::Instance()->GetData(Battle::kGold), killGold + won);
  WaitForScene("Stage", 9);
  ExpectNoMismatch();
}

TEST_P(BossTest, FeverCountsAPressedKeyAsATap) {
  const int multiplier = OpenTheTappingWindow();
  // Once the window is open, it counts the taps and the gold from the first frame, and the multiplier gives way.
  Wait(0.1);
  EXPECT_TRUE(screen::Shows("Tapping/'0'"));
  EXPECT_FALSE(screen::Reads(Format("x{0}", multiplier)));
  for (int tap = 0; tap < 3; ++tap) TapAt({420, 30});
  for (int key = 0; key < 2; ++key) Post({.kind = InputEvent::Kind::Text, .text = "a"});
  WaitUntil([] { return !screen::Shows("Tapping"); }, 5, "the end of the tapping");
  // Three taps and two key presses make five hundredths of the fairy's reward before the
  // multiplier.
  EXPECT_DOUBLE_EQ(FeverMgr::Instance()->GetFeverGold(), Player().GetFairyReward() * 5 / 100 * multiplier);
}

TEST_P(BossTest, FeverBreaksOutInSomeFightsAtSevenTenths) {
  EnterAt(9);
  int fevers = 0;
  constexpr int kFights = 20;
  for (int fight = 0; fight < kFights; ++fight) {
    SystemMgr::Instance()->MoveScene("Boss", true);
    WaitForScene("Boss");
    WaitForFight();
    EXPECT_FALSE(screen::Shows("SlotMachine"));
    // 0.69 lands just under seven tenths of the health the boss has left, and the check above
    // makes sure that the reel was not there before the drop.
    Enemy(0)._RemainHP *= 0.69;
    Wait(0.3);
    fevers += screen::Shows("SlotMachine");
  }
  // The outbreak is random, so the bounds are loose: 3 to 14 fevers in 20 fights pass.
  EXPECT_GT(fevers, 2);
  EXPECT_LT(fevers, 15);
}

TEST_P(BossTest, PassesJumpToTheEndOfTheRunOrOfTheHundred) {
  EnterAt(23);
  // One pass goes from 23 to 29, the end of the ten. The surrender keeps that stage, so ten passes
  // then go from 29 to 99, the end of the hundred, and the balance runs 12, 11, 1.
  for (const auto& [button, stage, passesLeft] : {std::tuple("UseOne", 29, 11), {"UseTen", 99, 1}}) {
    Tap("BottomUIMgr/QuickBoss");
    Tap(button);
    WaitForScene("Boss", 1);
    EXPECT_EQ(Player().GetStageFull(), stage);
    EXPECT_EQ(Player().GetResource(PaymentType::StorySkipTicket), passesLeft);
    Tap("Surrender");
    WaitForScene("Stage", 9);
  }
  Tap("BottomUIMgr/QuickBoss");
  Tap("UseTen");
  // One pass is left and ten are asked for. Nothing is expected to appear, so there is only a
  // fixed time to wait out.
  Wait(1);
  EXPECT_EQ(Service<Runtime>().SceneName(), "Stage");
  EXPECT_EQ(Player().GetResource(PaymentType::StorySkipTicket), 1);
  ExpectNoMismatch();
}

TEST(BossReward, GetsRarerFartherAlongTheRoad) {
  struct Case {
    int stage, roll, group;
  };
  // The same roll is worth more farther on: 75 gives group 15 at stage 8000 and 16 at 8010. At
  // stage 1000 the rolls 98 and 99 lie on two sides of a boundary.
  for (const Case row : {Case{1000, 94, 14},
                         {1000, 98, 15},
                         {1000, 99, 16},
                         {1010, 65, 15},
                         {4010, 95, 16},
                         {8000, 75, 15},
                         {8010, 39, 14},
                         {8010, 75, 16}}) {
    EXPECT_EQ(BossMgr::RewardGroupFor(row.stage, row.roll), row.group) << row.stage << " " << row.roll;
  }
}

}  // namespace
}  // namespace tenfold
