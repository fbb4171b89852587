/*
 * Plays the daily dungeon, the raid, the tower and the festival from their popups to their
 * rewards, and checks when an entry or ticket is taken and what is paid for it. Most tests follow
 * one pattern: note the balances, go in through the mode's own helper, reach or force a result,
 * and compare the balances back on the road. Several then poke a fight that is already decided, to
 * show that its result stands. ComeBackTomorrow closes some of them by checking that the entries
 * have returned.
 */
#include "core/sheets/CSVMgr.h"
#include "modes/ChallengeFixture.h"
#include "modes/dungeon/DungeonMgr.h"
#include "modes/event/EventStageMgr.h"
#include "modes/raid/RaidMgr.h"
#include "modes/tower/TowerMgr.h"

namespace tenfold {
namespace {

class DailyDungeon : public ChallengeFixture {
 protected:
  // Leaves the difficulty popup open when the chosen control does nothing, so a test can go on
  // tapping in it.
  void Choose(const std::string& control) {
    Open("Dungeon");
    EXPECT_TRUE(screen::Shows("DungeonContentMgr/'Back'"));  // the back button's caption
    Tap("DungeonContentMgr/0/Enter");
    EXPECT_TRUE(screen::Shows("DungeonDifficultyMgr/'Back'"));
    Tap("DungeonDifficultyMgr/" + control);
  }
  void Play(const std::string& difficulty) {
    Choose(difficulty + "/Enter");
    WaitForScene("Dungeon");
  }
  static double Stones() { return Player().GetResource(PaymentType::AttackStone); }
  // Marks the first difficulty as cleared, which its sweep button requires, without playing a
  // fight.
  static void ClearedOnce(server::AccountStore& store, int account) {
    store.Write(account, "T_ResetItem", {{"RI_IDX", 0}, {"RI_Value", 1}, {"RI_Reset", 0}});
  }
};

TEST_F(DailyDungeon, AWinCostsAnEntryPaysAndOpensTheNextDifficulty) {
  Enter([](server::AccountStore& store, int account) { store.Write(account, "T_Player", {{"Lv", 120}}); });
  const double stones = Stones();
  // The second difficulty is still shut, and the first cannot be swept before it has been cleared.
  // Both taps must leave the popup as it is, for the Enter tap below relies on it.
  Choose("1/Enter");
  Tap("DungeonDifficultyMgr/0/Sweep");
  EXPECT_FALSE(screen::Shows("TwoButtonMgr/OK"));
  Tap("DungeonDifficultyMgr/0/Enter");
  WaitForScene("Dungeon");
  WaitForFight();
  // Going in takes nothing: the count is still 3 during the fight and becomes 2 with the win.
  EXPECT_EQ(Player().GetDungeon(), 3);
  EXPECT_EQ(Hero(0)._LV, Player().GetLv());
  EXPECT_EQ(Enemy(0)._LV, 1);

  WaitForResult();
  EXPECT_EQ(Player().GetDungeon(), 2);
  EXPECT_EQ(Stones(), stones + Sheets().GetDungeonRewardCount(0));
  EXPECT_TRUE(screen::Shows("BottomUIMgr/Surrender"));  // still offered after the win, and ignored
  Tap("BottomUIMgr/Surrender");
  WaitForControl("OneButtonMgr/OK");
  EXPECT_TRUE(screen::Reads("Dungeon cleared!"));
  Tap("OneButtonMgr/OK");

  Play("1");
  WaitForFight();
  EXPECT_EQ(Enemy(0)._LV, Sheets().GetDungeonAddedEnemyLv(1));
  Hero(3).ForceDie();
  WaitUntil([] { return DungeonMgr::Instance()->_Round == 1; }, 180);
  WaitForFight();
  EXPECT_EQ(Units().GetHeroListCnt(), 4);
  // The second round adds five levels to what the difficulty itself adds.
  EXPECT_EQ(Enemy(0)._LV, Sheets().GetDungeonAddedEnemyLv(1) + 5);
  WaitForControl("OneButtonMgr/OK");
  EXPECT_EQ(Goal(GoalType::DungeonClears), 2);
  ExpectNoMismatch();
}

TEST_F(DailyDungeon, ALossCostsNothingEvenIfThePartyThenFinishesTheFight) {
  Enter();
  const double stones = Stones();
  for (const Loss how : kLosses) {
    Play("0");
    WaitUntil([] { return Fight()._Phase == 5; });
    Lose(how);
    WaitForResult();
    // Asks the decided fight to move on once more. If that could still turn the loss into a win,
    // an entry would go and stones would come in, and the checks after the loop would fail.
    Fight().CheckPhase();
    WaitForScene("Stage");
    WaitForControl("OneButtonMgr/OK");
    EXPECT_TRUE(screen::Reads("No entry was used"));
    Tap("OneButtonMgr/OK");
  }
  EXPECT_EQ(Player().GetDungeon(), 3);
  EXPECT_EQ(Stones(), stones);
  ExpectNoMismatch();
}

TEST_F(DailyDungeon, SweepsUseTheSharedEntriesThenOneBoughtAndAllReturnTheNextDay) {
  Enter(ClearedOnce);
  const double stones = Stones();
  const double diamonds = Player().GetResource(PaymentType::FreeCash);
  for (int sweep = 0; sweep < 4; ++sweep) {
    Open("Dungeon");
    Tap("DungeonContentMgr/0/Enter");
    // The three shared entries are used up by now, so the fourth visit first asks whether to buy
    // one. The sweep's own question follows in the same window, hence two taps on its OK in this
    // round.
    if (sweep == 3) Tap("TwoButtonMgr/OK");
    Tap("DungeonDifficultyMgr/0/Sweep");
    Tap("TwoButtonMgr/OK");
    Tap("OneButtonMgr/OK");
  }
  EXPECT_EQ(Stones(), stones + 4 * Sheets().GetDungeonRewardCount(0));
  // Four sweeps pay four rewards, but only the bought entry costs diamonds.
  EXPECT_EQ(Player().GetResource(PaymentType::FreeCash), diamonds - Sheets().GetEvent_Count(2));
  Open("Dungeon");
  Wait(1);
  EXPECT_TRUE(screen::Reads("Extra Entry 0/1"));
  TryTap("DungeonContentMgr/0/Enter");
  // With the one extra entry bought as well, a fifth visit must offer neither another purchase nor
  // the difficulties.
  EXPECT_FALSE(screen::Shows("TwoButtonMgr/OK") || screen::Shows("DungeonDifficultyMgr/0/Enter"));
  ExpectNoMismatch();

  ComeBackTomorrow();
  EXPECT_EQ(Player().GetDungeon(), 3);
  EXPECT_EQ(Player().GetDungeonEBuyCount(0), 0);
}

TEST_F(DailyDungeon, WithoutAnEntryNoRewardIsGivenOrShownThoughTheSweepIsCounted) {
  Enter(ClearedOnce);
  const double stones = Stones();
  Choose("0/Sweep");
  // Takes the entries away while the sweep's question is open, after the popup has let the player
  // through, so that only the claim itself can notice.
  Player().SetDungeon(0);
  Tap("TwoButtonMgr/OK");
  EXPECT_TRUE(screen::Reads("no reward to claim"));
  EXPECT_EQ(Goal(GoalType::DungeonClears), 1);  // counted all the same
  Tap("OneButtonMgr/OK");

  Player().SetDungeon(1);
  Play("0");
  // The same during a fight: the win is still announced, but without a reward, and the stones stay
  // as they were.
  Player().SetDungeon(0);
  WaitForControl("OneButtonMgr/OK");
  EXPECT_TRUE(screen::Reads("Dungeon cleared!"));
  EXPECT_FALSE(screen::Shows("OneButtonMgr/Reward"));
  EXPECT_EQ(Stones(), stones);
}

class RaidMode : public ChallengeFixture {
 protected:
  void Play() {
    Open("Raid");
    Tap("RaidContentMgr/0/Enter");
    // Must have no effect, or the first difficulty's button would not be there for the next tap.
    Tap("RaidDifficultyMgr/1/Enter");  // still shut
    Tap("RaidDifficultyMgr/0/Enter");
    WaitForScene("Raid");
  }
  static int Tickets() { return Player().GetChargedItem(ChargedItemType::RaidTicket); }
};

TEST_F(RaidMode, TheChestAfterAWinTakesTheTicketAndPaysOnce) {
  Enter();
  const double before = Belongings();
  Play();
  const int level = Sheets().GetRaidEntranceLevel(0);
  // The first two bosses stand 20 and 10 levels below the entrance level and the last two at it,
  // where the higher bonus rows take over the growth. The bonus is in thousandths, so a row of
  // 1000 would double the health.
  for (const auto& [phase, levelsBelow, bonusRow] : {std::tuple{3, 20, 0}, {5, 10, 0}, {7, 0, 1}, {9, 0, 2}}) {
    WaitUntil([wanted = phase] { return Fight()._Phase == wanted; });
    WaitForFight();
    EXPECT_EQ(Enemy(0)._LV, level - levelsBelow);
    const double plain = Sheets().GetTotalHP(Enemy(0)._TableNum, Enemy(0)._LV);
    EXPECT_DOUBLE_EQ(Enemy(0)._MaxHP, plain * (1 + Sheets().GetRaidHpMultiply(bonusRow) / 1000));
  }
  EXPECT_EQ(RaidMgr::Instance()->_BossNum, 0);  // counted up to the second boss, and then back
  WaitForResult();
  // Giving up and running out of time both come after the win here, and neither may replace it:
  // the chests must still appear.
  Fight().GiveUp();
  Fight()._RemainTime = 0;
  WaitForControl("RaidResultMgr/Chest2");
  // Until a chest is picked the window cannot be closed, and up to then no ticket is taken and
  // nothing is paid.
  Back();
  EXPECT_FALSE(screen::Reads("Tap to close"));
  EXPECT_EQ(Tickets(), 3);
  EXPECT_EQ(Belongings(), before);

  Tap("RaidResultMgr/Chest2");
  EXPECT_TRUE(screen::Reads("Tap to close"));
  const double after = Belongings();
  EXPECT_GT(after, before);
  Tap("RaidResultMgr/Prize");
  EXPECT_TRUE(screen::Shows("ToolTipMgr/Window"));
  Tap("ToolTipMgr/Backdrop");
  // A second chest must pay nothing, which the comparison with the belongings noted after the
  // first one shows.
  Tap("RaidResultMgr/Chest0");
  Tap("RaidResultMgr/Close");
  WaitForScene("Stage");
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(Belongings(), after);
  EXPECT_EQ(Player().GetResetItem(Sheets().GetRaidResetItemIDX(0)), 1);
  ExpectNoMismatch();

  ComeBackTomorrow();
  Wait(2);
  EXPECT_EQ(Tickets(), 3);
}

TEST_F(RaidMode, ALossCostsNothing) {
  Enter();
  for (const Loss how : kLosses) {
    Play();
    Lose(how);
    if (how == Loss::Wipe) {
      const float left = Fight()._RemainTime;
      Wait(1.5);
      EXPECT_LT(Fight()._RemainTime, left);  // only a win stops the clock
    }
    // A surrender goes straight back to the road. The other two losses stop at a result window,
    // without chests, that has to be closed.
    if (how != Loss::Surrender) {
      WaitForControl("RaidResultMgr/Close");
      EXPECT_FALSE(screen::Shows("RaidResultMgr/Chest0"));
      Tap("RaidResultMgr/Close");
    }
    WaitForScene("Stage");
  }
  EXPECT_EQ(Tickets(), 3);
  EXPECT_EQ(Goal(GoalType::RaidClears), 0);
  ExpectNoMismatch();
}

TEST_F(RaidMode, TheListIsShutUntilItIsFilledAgainWithATicket) {
  Enter([](server::AccountStore& store, int account) {
    store.Write(account, "T_ChargedItem", {{"CI_IDX", 2}, {"CI_Cnt", 0}, {"CI_Time", Backend::kFirstMorning}});
  });
  Open("Raid");
  Tap("RaidContentMgr/0/Enter");
  EXPECT_TRUE(screen::Reads("+1 in"));
  // One charging period on the backend's clock brings exactly one ticket.
  backend->clock.Advance(Sheets().GetChargedItemTime(ChargedItemType::RaidTicket));
  Wait(3);
  // The ticket has come, but the row keeps the button it was filled with.
  ASSERT_EQ(Tickets(), 1);
  Tap("RaidContentMgr/0/Enter");
  EXPECT_FALSE(screen::Shows("RaidDifficultyMgr/0/Enter"));
  // Leaving the list and opening it again fills its rows anew, and now the button lets the player
  // in.
  Tap("RaidContentMgr/Back");
  Tap("ChallengeMgr/Raid");
  Tap("RaidContentMgr/0/Enter");
  EXPECT_TRUE(screen::Shows("RaidDifficultyMgr/0/Enter"));
}

class TowerMode : public ChallengeFixture {
 protected:
  void Climb() {
    Open("Tower");
    Tap("TowerInfoMgr/Enter");
    // The choice of a starting floor comes only at floor 0. With a climb under way, Enter leads
    // straight into the tower.
    if (Player().GetFloor() == 0) {
      Tap("TowerInfoMgr/1/Start");  // still shut
      Tap("TowerInfoMgr/0/Start");
    }
    WaitForScene("Tower");
  }
  static Preparation OnFloor(int floor) {
    // The floor is captured by value, because the returned function runs after this call has
    // ended.
    return [floor](server::AccountStore& store, int account) { store.Write(account, "T_Player", {{"Floor", floor}}); };
  }
};

TEST_F(TowerMode, EachWinRaisesOneFloorAndOnlyThePrizeTakesTheEntry) {
  // -1 is an empty place, so this party has three heroes, led by number 3.
  Enter([](server::AccountStore& store, int account) { store.SetTowerParty(account, {3, 2, -1, 0}); });
  const double diamonds = Player().GetResource(PaymentType::FreeCash);
  Climb();
  EXPECT_EQ(Hero(0)._TableNum, 3);
  EXPECT_EQ(Units().GetHeroListCnt(), 3);
  WaitForResult();
  // Giving up after the win must not undo it. NextStage then starts the next floor in the same
  // scene, which shows as the fight being undecided again.
  Fight().GiveUp();
  Fight().NextStage();
  WaitUntil([] { return !Fight().IsDecided(); });
  EXPECT_EQ(Player().GetFloor(), 1);
  WaitForFight();
  EXPECT_EQ(Enemy(0)._LV, 2);
  Lose(Loss::Surrender);
  WaitForScene("Stage");
  Tap("OneButtonMgr/OK");
  // Losing the second floor costs neither the entry nor the floor already won.
  EXPECT_EQ(Player().GetTower(), 1);

  Open("Tower");
  // Claiming ends the climb: it pays the prize for floor 1, puts the floor back to 0 and takes the
  // day's entry.
  Tap("TowerInfoMgr/Claim");
  Tap("TwoButtonMgr/OK");
  Tap("OneButtonMgr/OK");
  EXPECT_EQ(Player().GetResource(PaymentType::FreeCash), diamonds + Sheets().GetTowerRewardCount(1));
  EXPECT_EQ(Player().GetFloor(), 0);
  EXPECT_EQ(Player().GetTower(), 0);
  // Without an entry and on floor 0 this leads nowhere, and the claim below finds nothing to pay.
  Tap("TowerInfoMgr/Enter");
  Tap("TowerInfoMgr/Claim");
  EXPECT_TRUE(screen::Reads("no reward to claim"));
  ExpectNoMismatch();

  ComeBackTomorrow();
  EXPECT_EQ(Player().GetTower(), 1);
}

TEST_F(TowerMode, ThereIsNoWayInUntilALineUpIsRegistered) {
  Enter([](server::AccountStore& store, int account) { store.SetTowerParty(account, {-1, -1, -1, -1}); });
  Open("Tower");
  EXPECT_TRUE(screen::Reads("Back"));
  EXPECT_TRUE(screen::Reads("Party Base Stats"));
  // Ignored as long as the four places are empty. Once one hero is registered, the same button
  // works.
  Tap("TowerInfoMgr/Enter");
  Tap("TowerInfoMgr/Register");
  Tap("HeroListMgr/Slot0/Card");
  Tap("HeroListMgr/Roster/0/Place");
  Tap("HeroListMgr/Confirm");
  Tap("TowerInfoMgr/Enter");
  Tap("TowerInfoMgr/0/Start");
  WaitForScene("Tower");
  WaitForFight();
  EXPECT_EQ(Units().GetHeroListCnt(), 1);
  ExpectNoMismatch();
}

TEST_F(TowerMode, ALostFloorStaysLostWhenItsLastEnemyFallsAfterwards) {
  Enter(OnFloor(3));
  for (const Loss how : kLosses) {
    Climb();
    WaitUntil([] { return TowerMgr::Instance()->_WaveNum == 5; });
    Lose(how);
    WaitForResult();
    // The result is already a loss when the remaining enemies fall, so the floor has to stay at 3.
    FellEnemies();
    WaitForScene("Stage");
    EXPECT_TRUE(screen::Reads("as high as you got"));
    Tap("OneButtonMgr/OK");
    EXPECT_EQ(Player().GetFloor(), 3);
  }
  ExpectNoMismatch();
}

TEST_F(TowerMode, TheTopEndsTheClimbAndItsPrizeCanBeDoubled) {
  constexpr int kTop = 80;
  Enter(OnFloor(kTop - 1));
  // The numbers below rest on floor 80 being the last row of the sheet, so the test stops here if
  // the sheet changes.
  ASSERT_EQ(Sheets().GetTowerCnt() - 1, kTop);
  const double diamonds = Player().GetResource(PaymentType::FreeCash);
  Climb();
  // The condition does the work itself: at each poll it fells the enemies then standing, wave
  // after wave, until the fight is decided.
  WaitUntil([] {
    FellEnemies();
    return Fight().IsDecided();
  });
  WaitForScene("Stage");
  EXPECT_TRUE(screen::Reads("You reached the top!"));
  Tap("OneButtonMgr/OK");

  Open("Tower");
  Tap("TowerInfoMgr/Enter");
  Tap("TowerInfoMgr/ClaimDouble");
  Tap("TwoButtonMgr/OK");
  Tap("OneButtonMgr/OK");
  // Doubling pays the prize twice and takes its price once.
  EXPECT_EQ(Player().GetResource(PaymentType::FreeCash),
            diamonds + 2 * Sheets().GetTowerRewardCount(kTop) - Sheets().GetEvent_Count(4));

  ComeBackTomorrow();
  Open("Tower");
  Tap("TowerInfoMgr/Enter");
  // After a climb to the top the third starting point is open, and it begins at floor 40.
  Tap("TowerInfoMgr/2/Start");
  WaitForScene("Tower");
  EXPECT_EQ(Player().GetFloor(), 40);
  ExpectNoMismatch();
}

class Festival : public ChallengeFixture {
 protected:
  void TryToEnter() {
    Open("EventStage");
    Tap("EventContentMgr/Enter");
  }
  static int Tickets() { return Player().GetChargedItem(ChargedItemType::EventTicket); }
};

TEST_F(Festival, ThePouchTakesTheTicketWithoutWhichThereIsNoWayIn) {
  Enter();
  const double before = Belongings();
  TryToEnter();
  WaitForScene("Event");
  WaitForControl("EventResultMgr/Chest0");
  EXPECT_EQ(Fight()._Result, BattleResult::Success);
  // The win alone takes nothing. The ticket goes when a pouch is opened, and the tap on a second
  // one comes after that.
  EXPECT_EQ(Tickets(), 1);
  Tap("EventResultMgr/Chest0");
  Tap("EventResultMgr/Chest1");
  Tap("EventResultMgr/Close");
  WaitForScene("Stage");
  EXPECT_EQ(Tickets(), 0);
  EXPECT_GT(Belongings(), before);

  TryToEnter();
  Wait(2);
  // The manager exists only within the event's scene, so a null instance shows that the scene was
  // not entered.
  EXPECT_FALSE(EventStageMgr::Instance());
  ExpectNoMismatch();

  ComeBackTomorrow();
  Wait(2);
  EXPECT_EQ(Tickets(), 1);
}

TEST_F(Festival, LeavingKeepsTheTicketAndAFallenPartyStillGetsItsPouch) {
  Enter();
  TryToEnter();
  WaitForScene("Event");
  Lose(Loss::Wipe);
  // Long enough after the fall for the loss to be under way, yet Exit still works, and leaving
  // before a pouch is opened keeps the ticket.
  Wait(1.8);
  Tap("EventUIMgr/Exit");
  WaitForScene("Stage");
  EXPECT_EQ(Tickets(), 1);

  TryToEnter();
  WaitForScene("Event");
  Lose(Loss::Wipe);
  Tap("EventResultMgr/Chest2");
  Tap("EventResultMgr/Close");
  WaitForScene("Stage");
  EXPECT_EQ(Tickets(), 0);
  ExpectNoMismatch();
}

// The pouch holds one row of reward group 18: gold, whose amount is written out in full, or a kind without a picture.
class FestivalPouch : public Festival {
 protected:
  void OpenPouchOf(const std::string& row) {
    Enter();
    gold = Player().GetResource(PaymentType::Gold);
    // Replaces the whole table with a single row, so the draw can have only one outcome. It has to
    // happen before the visit, and after the gold has been noted.
    CSVMgr::Instance()->LoadTable("RewardGroup",
                                  "_IDX,_RewardGroup,_RewardType,_RewardID,_RewardCount,Weight,Note\n" + row);
    TryToEnter();
    WaitForScene("Event");
    Lose(Loss::Wipe);
    WaitForControl("EventResultMgr/Chest2");
    Tap("EventResultMgr/Chest2");
  }
  double gold = 0;  // before the visit
};

TEST_F(FestivalPouch, WritesGoldInFull) {
  OpenPouchOf("0,18,0,2,2500000,1,Gold\n");
  EXPECT_TRUE(screen::Reads("2500000"));
  EXPECT_GE(Player().GetResource(PaymentType::Gold), gold + 2500000);  // the fairy goes on earning too
  EXPECT_EQ(Tickets(), 0);
}

TEST_F(FestivalPouch, OfAKindWithoutAPictureShowsNothingButTakesTheTicket) {
  OpenPouchOf("0,18,9,7,2500000,1,Nothing\n");
  EXPECT_FALSE(screen::Reads("2500000"));
  EXPECT_EQ(Tickets(), 0);
  Tap("EventResultMgr/Close");
  WaitForScene("Stage");
}

TEST_F(Festival, AMissionPaysOnceAndOnlyWhenReached) {
  Enter();
  const int levelsBought = Sheets().GetEventIDX(1, 1);
  const double crystals = Player().GetResource(PaymentType::Crystal);
  Tap("BottomUIMgr/Event");
  Tap("EventMgr/1/Claim");
  // Neither the mission nor the final reward has been reached, so both claims must leave their
  // flags unset.
  Tap("EventMgr/Final/Claim");
  EXPECT_FALSE(Player().GetEventCheck(levelsBought));
  EXPECT_FALSE(Player().GetEventCheck(Sheets().GetEventIDX(0, 0)));

  // Adds exactly the value the mission asks for, which is enough to reach it.
  Player().AddEventValue(GoalType::HeroLevelsBought, Sheets().GetEventAchivementValue(levelsBought), false);
  Tap("EventMgr/1/Claim");
  Tap("OneButtonMgr/OK");
  const double paid = crystals + Sheets().GetEventRewardCount(levelsBought);
  EXPECT_EQ(Player().GetResource(PaymentType::Crystal), paid);
  Tap("EventMgr/1/Claim");  // The card is not redrawn, and the claimed flag refuses the second tap.
  EXPECT_EQ(Player().GetResource(PaymentType::Crystal), paid);
  Tap("EventMgr/Day2");
  EXPECT_FALSE(screen::Reads("1 / 15")) << "the final reward is drawn as the popup opens";
  Tap("EventMgr/Day1");
  // Going to another day and back redraws the cards, and the claimed one has lost its button.
  EXPECT_FALSE(screen::Shows("EventMgr/1/Claim"));
  Tap("EventMgr/Close");
  Tap("BottomUIMgr/Event");
  EXPECT_TRUE(screen::Reads("1 / 15"));
  ExpectNoMismatch();
}

}  // namespace
}  // namespace tenfold
