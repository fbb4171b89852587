/*
 * Pins down the rules of the player state with exact numbers: a test sets up balances, levels or
 * sheets, calls the player, and compares the getters, the requests that reach the server and the
 * texts on screen. The suite names are aliases of one fixture and merely group the tests by
 * subject. UseSheet logs in again and so remakes the state, which is why sheets are put in place
 * before the state that a test needs. Sent hands over the requests since its last call, so a
 * second call does not see the first one's lines.
 */
#include <cmath>

#include "core/device/PrefsMgr.h"
#include "heroes/detail/HeroInfoMgr.h"
#include "player/PlayerTest.h"
#include "player/state/SeasonReward.h"

namespace tenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Balances = PlayerTest;
using Tickets = PlayerTest;
using Boosts = PlayerTest;
using Progress = PlayerTest;
using Collections = PlayerTest;
using Goals = PlayerTest;
using ShopLimits = PlayerTest;
using Records = PlayerTest;

// Either slot reads as the pool of both, here 100 + 30 = 130, and GetResourceDivision reads one
// part. Paying 10 takes the free part from 30 to 20. Paying 50 then uses up those 20 and takes the
// other 30 from the 100, which leaves 70; such a split goes out as two requests, the paid slot
// first.
TEST_F(Balances, DiamondsArePooledAndFreeOnesGoFirst) {
  player.SetResource(PaymentType::Diamond, 100);
  player.SetResource(PaymentType::FreeCash, 30);
  EXPECT_EQ(player.GetResource(PaymentType::FreeCash), 130);

  ASSERT_TRUE(player.UseResource(PaymentType::Diamond, 10));
  EXPECT_THAT(Sent({"R_IDX", "R_CntPrev", "R_Cnt"}), ElementsAre("1 30 -10"));
  ASSERT_TRUE(player.UseResource(PaymentType::FreeCash, 50));
  EXPECT_THAT(Sent({"R_IDX", "R_CntPrev", "R_Cnt"}), ElementsAre("0 100 -30", "1 20 -20"));
  EXPECT_EQ(player.GetResourceDivision(PaymentType::Diamond), 70);
  EXPECT_EQ(player.GetResourceDivision(PaymentType::FreeCash), 0);
}

// Holds 4 and asks for 5, one too few, so that a wrong comparison at the edge would show. The
// balance must stay whole, with no partial payment.
TEST_F(Balances, AShortageSpendsNothingAndSaysWhatIsShort) {
  const std::pair<int, int> kSlotsAndTexts[] = {
      {PaymentType::Diamond, 21}, {PaymentType::Gold, 17}, {PaymentType::Crystal, 571}};
  for (const auto& [slot, text] : kSlotsAndTexts) {
    player.SetResource(slot, 4);
    EXPECT_FALSE(player.UseResource(slot, 5));
    EXPECT_EQ(player.GetResource(slot), 4);
    EXPECT_TRUE(Shows(text)) << slot;
  }
  EXPECT_THAT(Sent({"R_IDX"}), IsEmpty());
}

// Tries the slot before the first and the one after the last. The balance reads -1 there, which
// would cover a price of -2, so a refusal has to come from the range of the slot and not from
// comparing amounts.
TEST_F(Balances, ASlotThatDoesNotExistHoldsNothing) {
  for (int slot : {-1, sheets.GetItemCnt()}) {
    player.AddResource(slot, 5, true);
    EXPECT_EQ(player.GetResource(slot), -1);
    EXPECT_FALSE(player.UseResource(slot, -2));
  }
  EXPECT_THAT(Sent({"R_IDX"}), IsEmpty());
}

// With periods of 600, a wait of 1500 gives two tickets and leaves 300 running. At skill level 0
// the same wait fills the stock to 5 and leaves 450. Refreshes work differently: nothing comes at
// 299, all three come at 300, and with one still held even 900 changes nothing.
TEST_F(Tickets, RegenerateByThePeriodAndCarryTheRestOver) {
  UseSheet("ChargedItem", "0,5,600\n1,3,300\n2,2,1000\n");
  UseSheet("Player_Skill", "0,1,1,3,1,1,9,20,500,0,0\n");
  const struct {
    int item, skillLevel, held;
    double waited;
    int expected;
    double expectedAge;
  } kCases[] = {
      {ChargedItemType::ColosseumTicket, -1, 2, 1500, 4, 300}, {ChargedItemType::ColosseumTicket, 0, 2, 1500, 5, 450},
      {ChargedItemType::RaidTicket, 0, 1, 9100, 2, 100},       {ChargedItemType::RaidTicket, 0, 2, 9100, 2, 9100},
      {ChargedItemType::ColosseumRefresh, 0, 0, 299, 0, 299},  {ChargedItemType::ColosseumRefresh, 0, 0, 300, 3, 0},
      {ChargedItemType::ColosseumRefresh, 0, 1, 900, 1, 900},
  };
  for (const auto& [item, skillLevel, held, waited, expected, expectedAge] : kCases) {
    player.SetPlayerSkillEnchant(0, skillLevel);
    player.UpdatePlayerSkillBuff();
    player.SetChargedItem(item, held, Now() - waited);
    Tick();
    EXPECT_EQ(player.GetChargedItem(item), expected) << item << " after " << waited;
    EXPECT_NEAR(Now() - player.GetChargedTime(item), expectedAge, 0.01) << item << " after " << waited;
  }
}

// The stock is set full with a charge time of 0, so the start must come from the first use. The
// second use, 50 seconds later, does not move it, nor does the first cancel. The second cancel
// undoes the last use, and the time jumps to now.
TEST_F(Tickets, ThePeriodStartsWithTheFirstTakenFromAFullStock) {
  constexpr int kArena = ChargedItemType::ColosseumTicket;
  const double first = Now();
  player.SetChargedItem(kArena, sheets.GetChargedItemMax(kArena), 0);
  player.UseChargedItem(kArena);
  clock.Advance(50);
  player.UseChargedItem(kArena);
  player.CancelColosseum();
  EXPECT_EQ(player.GetChargedTime(kArena), first);
  player.CancelColosseum();
  EXPECT_EQ(player.GetChargedTime(kArena), Now());
}

// Time left is converted at the higher level, where a second of level 2 counts half. 1000 left at
// level 2 plus 3600 at level 3 gives 500 + 3600 = 4100; the other way round it is 1000 + 1800 =
// 2800. Equal levels add up in full, as does time left at level 1, and an expired boost (-50)
// takes nothing off the new one.
TEST_F(Boosts, APurchaseMergesWithTheRunningBoost) {
  const struct {
    int level, left, bought, expectedLevel, expectedLeft;
  } kCases[] = {
      {2, 1000, 3, 3, 4100}, {3, 1000, 2, 3, 2800}, {2, 1000, 2, 2, 4600}, {2, -50, 2, 2, 3600}, {1, 1000, 3, 3, 4600}};
  for (const auto& [level, left, bought, expectedLevel, expectedLeft] : kCases) {
    player.SetPlaySpeed(level);
    player.SetPlaySpeedTime(Now() + left);
    player.ChangeSpeed(bought, 3600, true);
    EXPECT_EQ(player.GetPlaySpeedTime() - Now(), expectedLeft);
    EXPECT_THAT(Sent({"PlaySpeed"}), ElementsAre(std::to_string(expectedLevel)));
  }
}

// The boost of 10 seconds is over after 11, yet the raid still runs at 3; the speed falls to 1 on
// entering the temple.
TEST_F(Boosts, AnExpiredBoostEndsOnTheRoadAndTheServerHearsOfIt) {
  Enter("Stage");
  player.ChangeSpeed(3, 10, false);
  clock.Advance(11);
  Enter("Raid");
  EXPECT_EQ(GameClock().Scale(), 3);
  Enter("Temple");
  EXPECT_EQ(GameClock().Scale(), 1);
  // Drops what was sent so far, so the PlaySpeed of 1 below must come from the second entry into
  // the stage.
  Sent({});

  Enter("Stage");
  EXPECT_EQ(GameClock().Scale(), 1);
  EXPECT_THAT(Sent({"PlaySpeed"}), ElementsAre("1"));
}

// The pairs sit on both sides of the steps: 11 tokens are short of grade 1, 12 reach it, 20 still
// hold it and 21 give grade 2.
TEST_F(Boosts, AGodsGradeFollowsItsTokensAndIsZeroWithoutAGod) {
  const std::pair<int, int> kTokensAndGrades[] = {{11, 0}, {12, 1}, {20, 1}, {21, 2}, {29, 3}, {37, 4}, {38, 5}};
  player.SetTemple(0, false);
  for (const auto& [tokens, grade] : kTokensAndGrades) {
    player.SetResource(sheets.GetTempleResource(0), tokens);
    EXPECT_EQ(player.GetTempleGrade(), grade) << tokens;
  }
  // The 38 tokens of god 0 are still there, so the grade of 0 comes from having no god chosen.
  player.SetTemple(TempleType::None, false);
  EXPECT_EQ(player.GetTempleGrade(), 0);

  player.SetTempleCool();
  clock.Advance(25);
  EXPECT_EQ(player.GetTempleCoolPer(), 0.5);
}

// Rows 100 to 149 carry a 1 in the second column and form the part that repeats, 50 rows long.
// Stage 150 therefore falls back to row 100, 175 to row 125, and 200 to row 100 again.
TEST_F(Progress, TheLastRowsOfTheStageSheetRepeat) {
  std::string rows;
  for (int row = 0; row < 150; ++row) rows += std::to_string(row) + (row < 100 ? ",0" : ",1") + ",1,0,0,0,0,0,0,0\n";
  UseSheet("Stage", rows);
  for (const auto& [stage, row] : {std::pair{149, 149}, {150, 100}, {175, 125}, {200, 100}}) {
    player.SetStage(stage, false);
    EXPECT_EQ(player.GetStageInTable(), row) << stage;
  }
}

// The points are ten times the grade, so the single line with 30 shows that grade 3 wrote it and
// that the 40 of grade 4 never left.
TEST_F(Progress, OnlyAFullMemberEarnsPointsForTheGuild) {
  player.SetGuild(7);
  for (int grade : {3, 4}) {
    player.SetMember(grade);
    player.SetPoint(10 * grade);
  }
  EXPECT_THAT(Sent({"G_IDX", "G_Point"}), ElementsAre("7 30"));
}

// The same step is refused without a boss, where the stage stays at 19999, and brings 3 battle
// points with one. Going back to stage 3 afterwards must not lower the best stage.
TEST_F(Progress, OnlyABossPassesTheLastStageOfARun) {
  player.SetStage(19999, false);
  player.AddStage(false, 1, false);
  EXPECT_EQ(player.GetStageFull(), 19999);
  player.AddStage(true, 1, false);
  EXPECT_THAT(Sent({"BattlePoint"}), ElementsAre("3"));

  player.SetStage(3, true);
  EXPECT_EQ(player.GetAchievementValue(AchieveType::Normal, GoalType::BestStage), 20000);
}

// The needs are 100, 200 and 300. 90 + 250 = 340 pays the first 100 and leaves 240 at level 1,
// although 240 already covers the next need; the call with 0 then moves on to level 2 with 40. At
// the top the experience stops at 300, even when the largest int is added.
TEST_F(Progress, ExperienceRaisesOneLevelACallAndStopsAtTheTop) {
  UseSheet("Player_Lv", "0,100\n1,200\n2,300\n");
  const struct {
    int gained, level, exp;
  } kSteps[] = {{90, 0, 90}, {250, 1, 240}, {0, 2, 40}, {2147483647, 2, 300}, {5, 2, 300}};
  for (const auto& [gained, level, exp] : kSteps) {
    player.AddEXP(gained);
    EXPECT_EQ(std::pair(player.GetLv(), player.GetExp()), std::pair(level, exp));
  }

  // A level that the sheet no longer reaches is set back to the new top, with its need filled.
  sheets.LoadTable("Player_Lv", "header\n0,100\n1,200\n");
  // The sheet was swapped with LoadTable because UseSheet would log in again and put the level
  // back to 0. Emptying the record here leaves just the correction to be seen below.
  Sent({});
  player.AddEXP(0);
  EXPECT_EQ(std::pair(player.GetLv(), player.GetExp()), std::pair(1, 200));
  EXPECT_THAT(Sent({"Lv", "Exp"}), ElementsAre("1 200"));
}

// Two rebirths raise 1000 to 1200, a factor of 1.2. The far stage expects 1e42 times that factor,
// more than a float can hold, and the division makes the tolerance relative.
TEST_F(Progress, KillGoldFollowsTheStageAndStaysFinite) {
  EXPECT_EQ(player.GetRewardGoldWhenKillEnemy(), 1000);
  player.SetResurrection(2);
  EXPECT_EQ(player.GetRewardGoldWhenKillEnemy(), 1200);
  player.SetStage(10'000'000, false);
  EXPECT_NEAR(player.GetRewardGoldWhenKillEnemy() / 1.2e42, 1, 1e-9);
}

// Asking with 1 diamond gives a bonus as large as the base, while 0 gives none; the base itself is
// 100 in both cases.
TEST_F(Progress, RebirthStonesGrowWithTheStage) {
  const struct {
    int stage, diamonds;
    double base, bonus;
  } kCases[] = {{50, 0, 100, 0}, {50, 1, 100, 100}, {151, 1, 326, 326}};
  for (const auto& [stage, diamonds, expectedBase, expectedBonus] : kCases) {
    double base = 0, bonus = 0;
    player.SetStage(stage, false);
    player.GetReceivableResurrectionStone(base, bonus, 0, diamonds);
    EXPECT_EQ(std::pair(base, bonus), std::pair(expectedBase, expectedBonus));
  }
}

// The bought entrance is spent on the closed day and its count returns to 0. The normal stock of 3
// drops to 2 only with the Monday entry, so the first entry did not touch it.
TEST_F(Progress, ADungeonThatIsClosedTodayTakesABoughtEntrance) {
  constexpr int kMonday = 1;
  UseSheet("Dungeon", "0,1,1,0,0,2,4,10,6,1,0\n");
  player.SetDungeon(3);
  EXPECT_FALSE(player.UserDungeon(0));
  player.AddDungeonE(0);
  EXPECT_TRUE(player.UserDungeon(0));
  EXPECT_EQ(player.GetDungeonEEntranceCount(0), 0);

  system.SetServerWeek(kMonday);
  EXPECT_TRUE(player.UserDungeon(0));
  EXPECT_EQ(player.GetDungeon(), 2);
}

// The sheet's 3600 seconds shrink by 540, or 15 percent, to 3060. A request for 10 levels is cut
// to the two that the sheet still has, so it costs 10 + 20 = 30 and ends on the last row. That
// row's 1 second stays 1 despite the reduction, and level -1 earns nothing.
TEST_F(Progress, TheFairyIsQuickenedBySkillsAndAlbumAndPaidByRebirths) {
  UseSheet("Fairy", "0,3600,1000,10\n1,1,2000,20\n2,1,3000,40\n");
  UseSheet("FairyAlbum", "0,1,1,1,50,15,50,1\n");
  UseSheet("Player_Skill", "0,1,1,3,1,1,9,15,100,0,0\n");
  player.AddPlayerSkillEnchant(0, 1);
  player.UpdatePlayerSkillBuff();
  player.SetStage(49, false);
  player.AutoCollectFairy();
  EXPECT_EQ(player.GetFairyTime(), 3060);

  player.SetResurrection(25);
  EXPECT_EQ(player.GetFairyReward(), 11000);
  EXPECT_EQ(player.GetFairyLvUpCost(10), 30);
  player.AddFairyLv(10);
  EXPECT_TRUE(player.GetFairyIsMaxLv());
  EXPECT_EQ(player.GetFairyTime(), 1);
  player.SetFairyLv(-1);
  EXPECT_EQ(player.GetFairyRewardPerSecond(), 0);
}

// Needs no player, so it runs without the fixture. At rank 1 a score of 1000 earns 350 but 999
// just 150. For low scores the share decides: rank 800 of 1000 still gets 20, rank 801 gets 10. A
// season with 0 players must yield the lowest reward and not divide by zero.
TEST(SeasonReward, GoesByRankForHighScoresAndByShareForTheRest) {
  const struct {
    int rank, score, players, diamonds;
  } kCases[] = {{1, 1000, 1000, 350}, {1, 999, 1000, 150}, {50, 5000, 1000, 200}, {60, 5000, 1000, 100},
                {800, 0, 1000, 20},   {801, 0, 1000, 10},  {1, 0, 0, 10}};
  for (const auto& [rank, score, players, diamonds] : kCases)
    EXPECT_EQ(ArenaSeasonReward(rank, score, players), diamonds) << rank;
}

// GetSaveBattleRank pays as it reads, so the second call must find the saved rank used up and send
// no further reward.
TEST_F(Progress, ASeasonIsPaidOnce) {
  player.SetSaveBattleRank(3, 5000, 100);
  player.GetSaveBattleRank();
  player.GetSaveBattleRank();
  EXPECT_THAT(Sent({"M_ItemIDX", "M_ItemValue"}), ElementsAre("1 3000"));
  EXPECT_TRUE(Shows(1645));
}

// The starting grade picks 10, 15 or 25 pieces from the array and so has to lie between 0 and 2.
// The pieces are then topped up to exactly what the next awakening asks for, which lights the
// badge; awakening puts it out again. A hero index of -1 answers false.
TEST_F(Collections, ASecondCopyOfAHeroTurnsIntoPiecesThatLightTheBadge) {
  constexpr int kHero = 0;
  EXPECT_TRUE(player.AddHero(kHero, HeroSource::Gacha, true));
  EXPECT_EQ(player.GetHeroAwaken(kHero), sheets.GetAwaken(kHero));
  EXPECT_FALSE(player.AddHero(kHero, HeroSource::Gacha, true));
  EXPECT_EQ(player.GetHeroAwakenItem(kHero), (std::array{10, 15, 25}[sheets.GetAwaken(kHero)]));
  EXPECT_FALSE(player.GetHeroUP(-1));

  player.AddResource(sheets.GetAwakenItem(kHero),
                     HeroInfoMgr::GetHeroAwakenItem(kHero) - player.GetHeroAwakenItem(kHero), true);
  EXPECT_TRUE(player.GetHeroUP(kHero));
  player.AddHeroAwaken(kHero);
  EXPECT_FALSE(player.GetHeroUP(kHero));
}

TEST_F(Collections, TalliesCountOnlyOwnedHeroesAndFilledSlots) {
  // Multiplying by 1.0 turns the whole numbers into doubles, because a braced list does not accept
  // narrowing from int.
  const auto tallies = [this] {
    return std::array<double, 6>{1.0 * player.HeroMaxLv(),    1.0 * player.HeroGradeCnt(4),
                                 1.0 * player.GetHeroLvSum(), 1.0 * player.GetBestHeroLvInParty(),
                                 player.GetHeroGradeBuff(),   player.GetHeroCollectionBuff()};
  };
  // After a login the line-ups are empty, so the best level in the party is -1 and not 0.
  EXPECT_THAT(tallies(), ElementsAre(0, 0, 0, -1, 0, 0));
  EXPECT_EQ(player.GetCombatPower(), 0);

  // Hero 1 has the higher level, 9, but slot 2 holds hero 0, so the party's best level and the
  // combat power follow level 5. Health counts for a tenth in that power.
  player.SetHero(0, 5, 1, 0);
  player.SetHero(1, 9, 0, 1);
  player.MaxHeroGrade(1);
  player.MaxHeroAwaken(1);
  player.SetHeroSlot(2, 0);
  EXPECT_THAT(tallies(), ElementsAre(9, 1, 5, 5, 1 + 4, 50 + 300));
  EXPECT_EQ(player.GetCombatPower(),
            sheets.GetTotalATK(0, 5) + sheets.GetTotalDEF(0, 5) + sheets.GetTotalHP(0, 5) / 10);
  EXPECT_EQ(player.GetHeroNameInSlot(nullptr, 2), sheets.GetHeroName(0));
  EXPECT_EQ(player.GetHeroNameInSlot(nullptr, -1), "");
  // With no members named, every request would match, so this says that nothing at all was sent.
  EXPECT_THAT(Sent({}), IsEmpty());
}

// Stage 50 gives a base of 100, and passing 0 diamonds rules out the paid bonus, so the 25 can
// come from the artifacts alone. Artifacts 0 and 1 share one type, which makes their ability
// values comparable.
TEST_F(Collections, OnlyWornArtifactsThatServeEverybodyRaiseTheRebirthStones) {
  UseSheet(
      "Artifact",
      "0,1,1,0,0,3,10,3,5,2,10,4,0,13,100,50,-1,0,0,-1,0,0\n1,1,1,0,0,3,10,3,5,2,10,0,0,13,100,50,-1,0,0,-1,0,0\n");
  player.AddArtifact(0, 0, 3, 0, 1);
  player.AddArtifact(1, 0, 0, 2, 0);
  player.AddArtifact(2, 1, 0, 0, 1);
  player.SetStage(50, false);
  double base = 0, bonus = 0;
  player.GetReceivableResurrectionStone(base, bonus, 0, 0);
  EXPECT_EQ(bonus, 25);

  EXPECT_GT(player.GetArtifactAbilityValue(1, 0), player.GetArtifactAbilityValue(0, 0)) << "awakened";
  EXPECT_EQ(player.GetArtifactAbilityAddValue(0, 0), 50);
  EXPECT_EQ(player.GetArtifactMaxEnchant(1), 20);
}

// With 0, 1, 3 and 900 taken, two new artifacts get 2 and 4, stepping over 3. Removing 0 frees it
// for the next one, and removing it a second time throws.
TEST_F(Collections, ArtifactsTakeTheSmallestFreeId) {
  for (int id : {3, 0, 1, 900}) player.AddArtifact(id, 0, 0, 0, 0);
  player.AddArtifact(5, 2, 3);
  player.RemoveArtifact(0);
  EXPECT_THAT(Sent({"A_IDX", "A_Type", "A_Awaken"}), ElementsAre("2 5 3", "4 5 3"));
  EXPECT_EQ(player.CreateArtifactIDX(), 0);
  EXPECT_ANY_THROW(player.RemoveArtifact(0));
}

// Both rows begin with 0, so the size follows the number of rows and not their first column. Index
// 1 throws with one row and reads -1, the value before any level is set, with two.
TEST_F(Collections, EveryLoginSizesThemByItsOwnSheets) {
  const std::string skill = "0,1,1,3,1,1,9,15,100,0,0\n";
  UseSheet("Player_Skill", skill);
  EXPECT_ANY_THROW(player.GetPlayerSkillEnchant(1));
  UseSheet("Player_Skill", skill + skill);
  EXPECT_EQ(player.GetPlayerSkillEnchant(1), -1);
}

// Stage 49 counts as 50 and so meets the first row, while 48 does not. The last row asks for just
// 1, which is long met, yet after the claim the mark goes out and the gold stays at 70 without the
// 999.
TEST_F(Goals, AChainCountsStagesAsShownAndNeverPaysItsLastRow) {
  UseSheet("Achievement", "0,1,1,true,1,7,50,2,70\n1,1,1,false,-1,7,1,2,999\n");
  player.SetStage(48, true);
  EXPECT_FALSE(player._AchieveChecks[AchieveType::Normal]);
  player.SetStage(49, true);
  EXPECT_TRUE(player._AchieveChecks[AchieveType::Normal]);

  player.AddAchievementChecker(AchieveType::Normal, 0);
  EXPECT_EQ(player.GetResource(PaymentType::Gold), 70);
  EXPECT_FALSE(player._AchieveChecks[AchieveType::Normal]);
}

// Dungeon clears, kind 17, appear in one row, of category 1, and are stored there once. No row
// asks for raid clears, so they cause no request.
TEST_F(Goals, AKindIsStoredOnlyInTheCategoriesThatUseIt) {
  UseSheet("Achievement", "0,1,1,true,-1,7,50,2,70\n");
  UseSheet("Achievement_Period", "0,1,1,0,5,1,1,20\n1,1,1,1,17,9,1,20\n");
  player.AddGoalProgress(GoalType::RaidClears, 2);
  player.AddGoalProgress(GoalType::DungeonClears, 2);
  EXPECT_THAT(Sent({"A_Category", "A_Type", "A_Value"}), ElementsAre("1 17 2"));
}

// The dungeon goal belongs to day 2 and the raid goal to day 3. On day 2 the raid clear is
// therefore not recorded, and once mission 0 is claimed nothing is left to check.
TEST_F(Goals, AnEventCountsOnlyWhatItsDaysSoFarAskFor) {
  UseSheet("Event", "0,1,1,2,17,1,0,2,30\n1,1,1,3,16,1,0,2,30\n");
  player.SetEventDays(2);
  player.AddGoalProgress(GoalType::DungeonClears, 1);
  player.AddGoalProgress(GoalType::RaidClears, 1);
  EXPECT_THAT(Sent({"E_Type"}), ElementsAre("17"));
  EXPECT_TRUE(player.GetEventCheckable(2));

  player.CompleteEventCheck(0);
  EXPECT_EQ(player.GetResource(PaymentType::Gold), 30);
  EXPECT_FALSE(player.CheckEvent());
}

// Asking for Table shows the writes of all three claims: one T_EventCheck each and no write of a
// reward beside them.
TEST_F(Goals, AMissionWhoseRewardIsABoostOrADrawIsClaimedForNothing) {
  UseSheet("Event", "0,1,1,1,17,0,3,2,600\n1,1,1,1,17,0,6,0,1\n2,1,1,1,17,0,7,0,600\n");
  player.SetEventDays(1);
  for (int mission = 0; mission < 3; ++mission) player.CompleteEventCheck(mission);
  EXPECT_THAT(Sent({"Table"}), ElementsAre("T_EventCheck", "T_EventCheck", "T_EventCheck"));
  EXPECT_FALSE(Shows(1642));
}

// Level 3 merely equals the record and is not written; level 4 beats it and is.
TEST_F(Goals, AFairyLevelMustBeatTheRecordToBeWritten) {
  UseSheet("Achievement", "0,1,1,true,-1,14,50,2,70\n");
  UseSheet("Achievement_Period", "0,1,1,0,5,1,1,20\n1,1,1,1,17,9,1,20\n");
  player.SetAchievementValue(AchieveType::Normal, GoalType::BestFairyLevel, 3);
  player.AddFairyLv(3);
  EXPECT_THAT(Sent({"A_Type", "A_Value"}), IsEmpty());
  player.AddFairyLv(1);
  EXPECT_THAT(Sent({"A_Type", "A_Value"}), ElementsAre("14 4"));
}

// An end of -1 marks an idle town, which counts once the best stage reaches the 30 of its sheet
// row. A party due at 1000 is not yet back when the check runs at 1000; one due at 999 is.
TEST_F(Records, ATownWantsAttentionWhenItStandsIdleOrItsPartyIsBack) {
  UseSheet("Exploration", "0,1,1,30,-1,0,600,60,0,700,1,250,2,50,9\n");
  const struct {
    int bestStage;
    double end;
    bool expected;
  } kCases[] = {{29, -1, false}, {30, -1, true}, {30, 1000, false}, {30, 999, true}};
  for (const auto& [bestStage, end, expected] : kCases) {
    player.SetAchievementValue(AchieveType::Normal, GoalType::BestStage, bestStage);
    player.SetExplorationTime(0, end, false);
    player.CheckExploration(1000);
    EXPECT_EQ(player._ExplorationCheck, expected) << bestStage << ", " << end;
  }
}

TEST_F(ShopLimits, ADailyRowOpensAgainAtLocalMidnight) {
  UseSheet("Store_Normal", "0,1,1,0,0,2,1,1,0,33,1033,0,-1,0,1,0\n1,1,1,0,0,2,1,1,0,34,1034,1,-1,0,1,0\n");
  UseSheet("ResetItem", "0,1,1\n1,1,0\n");
  player.ApplyLimitedNormalItemData({{0, 0, {}}, {0, 7, {2020, 1, 1}}, {9, 0, {2020, 1, 1}}});  // two are stale
  for (int row : {0, 1}) {
    player.AddResetItem(row, 1);
    player.UpdateLimitedNormalItemResetTime(0, row);
  }

  // Stops one second short of the next multiple of 86400: at 3600 into a day it advances 82799, to
  // 86399. The purchase must survive a reload there, and the next second makes it midnight, when
  // row 0 opens and row 1 stays used.
  clock.Advance(86400 - std::fmod(Now(), 86400) - 1);
  PrefsMgr::Instance()->LoadLimitedNormalItemData();
  EXPECT_EQ(player.GetResetItem(0), 1);
  clock.Advance(1);
  player.RefreshResetItemsData();
  EXPECT_EQ(player.GetResetItem(0), 0);
  EXPECT_EQ(player.GetResetItem(1), 1);
}

}  // namespace
}  // namespace tenfold
