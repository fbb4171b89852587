/*
 * Checks how heroes and the fairy gain levels, what that costs, and when the fairy pays out. Tests
 * of exact gold open the party screen and stop the game clock, so that no fight adds to the
 * balance. The fairy works on regardless of that pause, which is why StartFairyWork is called
 * before a balance is noted. Others move between scenes, log in again or restart, and compare the
 * time at which the fairy's period began.
 */
#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "heroes/growth/HeroLVUPItem.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

class GrowthTest : public Playtest {
 protected:
  static PlayerMgr& Player() { return *PlayerMgr::Instance(); }
  static double Gold() { return Player().GetResource(PaymentType::Gold); }

  // Paused, so that no stage ends and pays its kills.
  void OpenPaused(const Preparation& account) {
    // The account must be ready before the screen opens, and the clock stops only once the screen
    // is up.
    Begin(account);
    Tap("BottomUIMgr/Party0");
    WaitUntil([] { return HeroAndFairyMgr::Instance()->isOpen; });
    GameClock().SetScale(0);
  }

  // The returned function runs after this one has ended, so it holds its own copy of the amount.
  static Preparation Holding(double gold) {
    return [gold](server::AccountStore& store, int account) {
      accounts::Settled(store, account);
      store.SetBalance(account, PaymentType::Gold, gold);
    };
  }
};

TEST_F(GrowthTest, TenLevelsArePaidAtOnceAndReachTheFighter) {
  OpenPaused(Holding(1e6));
  Tap("HeroAndFairyMgr/Step10");
  // Starts a fresh period, so that no payment falls between noting the gold and the exact
  // comparison.
  Player().StartFairyWork();
  const double before = Gold();
  const double price = HeroLVUPItem::GetLvUpPrice(0, 0, 10);
  Tap("HeroAndFairyMgr/Slot0/LevelUp");

  EXPECT_EQ(Gold(), before - price);
  EXPECT_EQ(Player().GetHeroLv(0), 10);
  EXPECT_EQ(UnitMgr::Instance()->GetHeroMgr(0)->_LV, 10);
  // Levels are stored from 0 and shown from 1: a stored 10 reads "Lv. 11".
  EXPECT_TRUE(screen::Reads("Lv. 11"));

  Tap("HeroAndFairyMgr/Step100");
  Tap("HeroAndFairyMgr/Slot0/LevelUp");
  EXPECT_EQ(Player().GetHeroLv(0), 10);
  EXPECT_FALSE(screen::Reads("Not enough gold"));
  ExpectNoMismatch();
}

TEST_F(GrowthTest, ThePriceIsAGeometricSumOrWithoutARatioAProduct) {
  Begin(accounts::Settled);
  // Builds a sheet with a single hero, of whom only the cost and its ratio vary.
  const auto heroCosting = [](std::string_view costAndRatio) {
    return std::string("header\n0,0,0,0,0,0,1,1,1,1,1,1,1,0,0,0,0,0,-1,-1,-1,-1,-1,-1,") + std::string(costAndRatio) +
           ",0,18,4,0,0,5,4,1,0,-1,0,0,0,0\n";
  };
  CSVMgr::Instance()->LoadHero(heroCosting("100,100"));
  // A ratio of 100 thousandths raises the price by a tenth a level: 100 x (1.1^10 - 1) / 0.1 =
  // 1593.7, rounded to 1594. A single level from level 2 costs 100 x 1.1^2 = 121.
  EXPECT_EQ(HeroLVUPItem::GetLvUpPrice(0, 0, 10), 1594);
  EXPECT_EQ(HeroLVUPItem::GetLvUpPrice(0, 2, 1), 121);
  CSVMgr::Instance()->LoadHero(heroCosting("100,0"));
  // With a ratio of 0 the sum's formula would divide by zero. Ten levels then cost 10 x 100, at
  // level 7 as at any other.
  EXPECT_EQ(HeroLVUPItem::GetLvUpPrice(0, 7, 10), 1000);
}

TEST_F(GrowthTest, TheFairyGainsLevelsForGoldOrFromTheTutorial) {
  OpenPaused(Holding(1000));
  Player().StartFairyWork();
  // One level's price is taken off for two levels gained, as the tutorial's level is free.
  const double left = Gold() - Player().GetFairyLvUpCost(1);
  Tap("HeroAndFairyMgr/Fairy/LevelUp");
  HeroAndFairyMgr::Instance()->Tutorial_Click_FairyLvUp();
  EXPECT_EQ(Player().GetFairyLv(), 2);
  EXPECT_EQ(Gold(), left);
  ExpectNoMismatch();
}

TEST_F(GrowthTest, TheFairyPaysOnceAPeriodWithTheScreenClosedAndTheGamePaused) {
  OpenPaused(Holding(0));
  Tap("BottomUIMgr/Panel/Close");
  Player().StartFairyWork();
  const double before = Gold();
  // Two and a half periods hold two whole ones, with half a period to spare on either side for the
  // timing of the frames.
  Wait(Player().GetFairyTime() * 2.5);
  EXPECT_EQ(Gold(), before + 2 * Player().GetFairyReward());
  ExpectNoMismatch();
}

TEST_F(GrowthTest, TheFirstStageAfterALaunchBeginsANewPeriod) {
  Begin(accounts::Settled);
  Wait(1);
  Leave(1);
  LogIn();
  WaitForScene("OfflineReward");
  Player().StartFairyWork();
  const double started = Player()._FairyWorkTime;
  SystemMgr::Instance()->MoveScene("Stage", true);
  WaitUntil([] { return screen::Shows("BottomUIMgr/Party0"); });
  Wait(1);
  // Guards the check below: after a full period an ordinary payment would also have moved the
  // start.
  ASSERT_LT(SystemMgr::GetTimestamp() - started, Player().GetFairyTime());
  EXPECT_GT(Player()._FairyWorkTime, started);
}

TEST_F(GrowthTest, TheFairyRestsAfterARestartSoThatTheOfflineRewardIsKept) {
  Begin(accounts::Settled);
  Wait(1);
  const double started = Player()._FairyWorkTime;
  // A fairy that had never started would pass the last comparison with 0 on both sides.
  ASSERT_NE(started, 0);
  SystemMgr::Instance()->Restart();
  Wait(Player().GetFairyTime() * 3);
  EXPECT_EQ(Player()._FairyWorkTime, started);
}

TEST_F(GrowthTest, OnlyACollectedFairyCanBeChosen) {
  OpenPaused(accounts::Rich);
  Tap("HeroAndFairyMgr/Album");
  // Fairy 9 is not collected, so this tap changes nothing and the album stays open for the next
  // one.
  Tap("FairyAlbumMgr/9/Choose");
  EXPECT_EQ(Player().GetFairy(), 0);
  Tap("FairyAlbumMgr/1/Choose");
  EXPECT_EQ(Player().GetFairy(), 1);
  EXPECT_FALSE(screen::Shows("FairyAlbumMgr/Window"));
  EXPECT_TRUE(screen::Reads(CSVMgr::Instance()->GetFairyName(1)));
  ExpectNoMismatch();
}

TEST_F(GrowthTest, ARefreshRegistersNoFurtherSceneHandlers) {
  OpenPaused(Holding(0));
  ActionList& handlers = SystemMgr::Instance()->SceneChangeAction;
  ASSERT_FALSE(handlers.IsEmpty());
  // Emptied after the screen has registered its own, so that a handler added by the refresh cannot
  // hide among them.
  handlers.Clear();
  Tap("HeroAndFairyMgr/Step10");
  EXPECT_TRUE(handlers.IsEmpty());
}

TEST_F(GrowthTest, TheFairysTimeLeftIsToldOnTheStageOnly) {
  Begin([](server::AccountStore& store, int account) {
    accounts::Settled(store, account);
    store.SetStage(account, 9);
  });
  const auto timeLeft = [] { return HeroAndFairyMgr::Instance()->Owner().FindNamed("TimeLeft")->Get<Label>().Text(); };
  SystemMgr::Instance()->MoveScene("Boss", true);
  WaitForScene("Boss");
  Tap("BottomUIMgr/Party0");
  const std::string shown = timeLeft();
  // Long enough for a running countdown to change its text; in the boss scene it must stand still,
  // on the stage it must not.
  Wait(2.5);
  EXPECT_EQ(timeLeft(), shown);

  Back();
  SystemMgr::Instance()->MoveScene("Stage", true);
  WaitForScene("Stage");
  Tap("BottomUIMgr/Party0");
  const std::string onTheStage = timeLeft();
  Wait(2.5);
  EXPECT_NE(timeLeft(), onTheStage);
}

TEST_F(GrowthTest, NoHeroIsAddedDuringABossFight) {
  Begin([](server::AccountStore& store, int account) {
    accounts::Settled(store, account);
    store.SetStage(account, 9);
  });
  SystemMgr::Instance()->MoveScene("Boss", true);
  WaitForScene("Boss");
  Tap("BottomUIMgr/Party0");
  Tap("HeroAndFairyMgr/Slot1/Add");
  EXPECT_FALSE(screen::Shows("HeroListMgr/Window"));

  SystemMgr::Instance()->MoveScene("Stage", true);
  WaitForScene("Stage");
  Wait(1);
  // The screen may still be open from the boss scene, so its button is tapped only when it is
  // closed.
  if (!HeroAndFairyMgr::Instance()->isOpen) Tap("BottomUIMgr/Party0");
  Tap("HeroAndFairyMgr/Slot1/Add");
  EXPECT_TRUE(screen::Shows("HeroListMgr/Window"));
}

}  // namespace
}  // namespace tenfold
