/*
 * Plays the goals, quest and event screens by tapping named controls, then compares what they show
 * with the player's state, the order of the mission list and the sheets. Each test sets up an
 * account first, opens the screen and then makes or reads progress. Targets, rewards and positions
 * mostly come from the same managers the game uses, so a change to the sheets seldom needs a
 * change here. Where a test does rely on a fixed sheet value, an ASSERT checks that value first.
 */
#include "core/sheets/CSVMgr.h"
#include "core/sheets/TextLookup.h"
#include "features/missions/AchieveItem.h"
#include "features/missions/AchieveMgr.h"
#include "features/missions/Goal.h"
#include "host/platform/Format.h"
#include "host/runtime/Runtime.h"
#include "host/ui/Button.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
CSVMgr& Csv() { return *CSVMgr::Instance(); }
// The index is the row used in paths such as AchieveMgr/0/Claim, and the value is the mission. It
// is a reference to the live list, so a position must be looked up again after anything that sorts
// the list.
const List<int>& Listed() { return AchieveMgr::Instance()->_AchieveList; }

class GoalScreens : public Playtest {
 protected:
  void OpenGoals() {
    Tap("TopBar/Menu");
    Tap("SideMenu/Goals");
    Wait(0.5);
  }

  /// Returns the daily mission of that type.
  static int ReachDaily(GoalType type) {
    const int mission = Csv().AchievePeriodHasType(AchieveType::Daily, type);
    // Adds the whole target on top of the progress already made, so the mission is reached
    // wherever it stood.
    Player().AddGoalProgress(type, Goal::Current(AchieveType::Daily, mission).target);
    return mission;
  }

  void BeginAtQuest(int quest, int stage) {
    Begin([=](server::AccountStore& store, int account) {
      // Settled goes first so that the quest and stage written after it have the last word.
      accounts::Settled(store, account);
      store.Write(account, "T_Player", {{"Quest", quest}});
      store.SetStage(account, stage);
    });
  }
};

TEST_F(GoalScreens, AReachedMissionLeadsTheListPaysOnceAndSinksToTheEnd) {
  Begin(accounts::Settled);
  OpenGoals();
  // Clears whatever the account could already claim, so that the dark badge below is a known
  // start. The dialog is only there to close if the first tap went through.
  if (TryTap("AchieveMgr/ClaimAll")) TryTap("OneButtonMgr/OK");
  EXPECT_FALSE(screen::Shows("AchieveMgr/Daily/Badge"));
  const int mission = ReachDaily(GoalType::DungeonClears);
  const Goal goal = Goal::Current(AchieveType::Daily, mission);
  const double before = Player().GetResource(goal.rewardSlot);
  EXPECT_TRUE(screen::Shows("AchieveMgr/Daily/Badge"));

  Tap("AchieveMgr/Daily");
  EXPECT_EQ(Listed()[0], mission);
  Tap("AchieveMgr/0/Claim");
  Tap("OneButtonMgr/OK");
  EXPECT_FALSE(screen::Shows("AchieveMgr/Daily/Badge"));
  // The last two places both pass: in a list of ten, position 8 or 9.
  const int position = Listed().IndexOf(mission);
  EXPECT_GE(position, Listed().Count() - 2);

  // Three ways to claim again: the new first row, the button for all, and the paid row itself,
  // which has to be scrolled into view at the end of the list. None may open a reward dialog, and
  // the balance must have grown by exactly one reward.
  Tap("AchieveMgr/0/Claim");
  Tap("AchieveMgr/ClaimAll");
  const std::string claimed = Format("AchieveMgr/{0}/Claim", position);
  ScrollTo("AchieveMgr/Scroll", claimed);
  Tap(claimed);
  EXPECT_FALSE(screen::Shows("OneButtonMgr/OK"));
  EXPECT_EQ(Player().GetResource(goal.rewardSlot), before + goal.rewardAmount);
  ExpectNoMismatch();
}

TEST_F(GoalScreens, AMissionsClaimLightsWhenItsBarIsFullInSinglePrecision) {
  Begin(accounts::Settled);
  const int mission = Csv().AchievePeriodHasType(AchieveType::Daily, GoalType::DungeonClears);
  // With a target of 10 the progress becomes 9.9999999. Single-precision values just below 10 lie
  // about 0.00000095 apart, so it rounds to 10 there, while in double precision it stays short.
  const int target = Goal::Current(AchieveType::Daily, mission).target;
  // Short of the target by less than a single-precision step at that size.
  Player().AddGoalProgress(GoalType::DungeonClears, target - target * 1e-8);
  OpenGoals();
  Tap("AchieveMgr/Daily");
  const AchieveItem& row = *AchieveMgr::Instance()->GetAchieveItem(Listed().IndexOf(mission));
  // Btn_nor is the look of a button that can be claimed; the test of the hour played sees it
  // replace Btn_onClick.
  EXPECT_EQ(row._Button->SpriteName(), "Btn_nor");
}

TEST_F(GoalScreens, ClaimAllMovesEachReachedChainByOneLinkUntilItEnds) {
  Begin(accounts::Rich);
  Player().AddGoalProgress(GoalType::BossesBeaten, 1e7);
  OpenGoals();
  Tap("AchieveMgr/Normal");
  List<int> expectedClaims;
  int bossChain = -1;
  for (int chain = 0; chain < Listed().Count(); ++chain) {
    // Stored as 1 or 0, which is also the number of links ClaimAll should move that chain by. The
    // loop index stands for the chain itself and not for its row, so sorting does not disturb the
    // comparison.
    expectedClaims.push_back(Player().IsAchievementClaimable(AchieveType::Normal, chain));
    if (Goal::Current(AchieveType::Normal, chain).type == GoalType::BossesBeaten) bossChain = chain;
  }
  Tap("AchieveMgr/ClaimAll");
  for (int chain = 0; chain < Listed().Count(); ++chain) {
    EXPECT_EQ(Player().GetAchievementChecker(AchieveType::Normal, chain), expectedClaims[chain]) << chain;
  }

  // Each round closes the last dialog and claims one more link per reached chain, until a claim
  // opens no dialog. The limit of 100 keeps a chain that never ends from hanging the test.
  for (int round = 0; round < 100 && screen::Shows("OneButtonMgr/OK"); ++round) {
    Tap("OneButtonMgr/OK");
    Tap("AchieveMgr/ClaimAll");
  }
  EXPECT_FALSE(screen::Shows("AchieveMgr/Normal/Badge"));
  EXPECT_EQ(Listed().back(), bossChain);
  ExpectNoMismatch();
}

TEST_F(GoalScreens, TheHourOfPlayTurnsClaimableWhileItsRowIsOnShow) {
  Begin(accounts::Settled);
  OpenGoals();
  const int position = Listed().IndexOf(Csv().AchievePeriodHasType(AchieveType::Daily, GoalType::HourPlayed));
  ScrollTo("AchieveMgr/Scroll", Format("AchieveMgr/{0}/Claim", position));
  Wait(2);
  // The same button is read before and after the hour is reached, without reopening the screen, so
  // the row has to refresh itself within the 1.1 seconds waited.
  const Button& claim = *AchieveMgr::Instance()->GetAchieveItem(position)->_Button;
  EXPECT_EQ(claim.SpriteName(), "Btn_onClick");
  ReachDaily(GoalType::HourPlayed);
  Wait(1.1);
  EXPECT_EQ(claim.SpriteName(), "Btn_nor");
}

TEST_F(GoalScreens, AQuestRewardShowsItsPlainCount) {
  constexpr int kQuestWithABoost = 14;
  BeginAtQuest(kQuestWithABoost, 2);
  // The plus signs turn the enumerators into plain integers, so that both pairs have the same
  // type.
  ASSERT_EQ(std::pair(Csv().GetQuestRewardType(kQuestWithABoost, 1), Csv().GetQuestRewardCount(kQuestWithABoost, 1)),
            std::pair(+ItemType::GameSpeed, 1800));
  Tap("TopBar/Quest");
  EXPECT_TRUE(screen::Shows("QuestMgr/'1800'")) << "a boost's seconds, not its duration text";
}

TEST_F(GoalScreens, AQuestCountsStagesFromOneAndMailsItsReward) {
  BeginAtQuest(0, 2);
  // The account is at stage 2 and the quest asks for 3. The panel must read 3/3, because stored
  // stages count from zero and shown ones from one.
  ASSERT_EQ(std::pair(Csv().GetQuestAchieveType(0), Csv().GetQuestAchieveValue(0)), std::pair(+GoalType::BestStage, 3));
  Tap("TopBar/Quest");
  EXPECT_TRUE(screen::Reads("3/3"));
  Tap("QuestMgr/Claim");
  Tap("OneButtonMgr/OK");
  EXPECT_EQ(Player().GetQuest(), 1);
  EXPECT_TRUE(screen::Reads(Csv().GetQuestName(1)));
  // The next quest is on show but not yet reached, so its button is drawn without taking taps.
  EXPECT_FALSE(screen::Find("QuestMgr/Claim")->IsControl());

  ExpectNoMismatch();
  Prepare([](server::AccountStore& store, int account) {
    EXPECT_EQ(store.CountMail(account, Csv().GetQuestRewardType(0, 0), Csv().GetQuestRewardIDX(0, 0),
                              Csv().GetQuestRewardCount(0, 0)),
              1);
  });
}

TEST_F(GoalScreens, TheQuestPanelOutlivesAReloadAndIsEmptyAfterTheLastQuest) {
  BeginAtQuest(0, 0);
  // Quests count from zero, so the count itself is one past the last quest.
  Player().SetQuest(Csv().GetQuestCnt(), true);
  const auto waitForTheNextStage = [this] {
    // The reference turns false once this scene's root is destroyed, which marks the reload. It
    // has to be taken anew on each call, since every stage has its own root.
    const Ref<Object> stage = &Service<Runtime>().SceneRoot();
    WaitUntil([&] { return !stage; }, 300);
  };
  Tap("TopBar/Quest");
  waitForTheNextStage();
  EXPECT_TRUE(screen::Shows("QuestMgr/Claim"));
  EXPECT_FALSE(screen::Find("QuestMgr/Claim")->IsControl());
  EXPECT_FALSE(screen::Shows("QuestMgr/Reward0"));
  EXPECT_TRUE(screen::Shows(Format("QuestMgr/'{0}'", TextOf(2223)))) << "the mailbox line stays";

  // This second tap closes the panel, and the next reload must not bring it back.
  Tap("TopBar/Quest");
  waitForTheNextStage();
  EXPECT_FALSE(screen::Shows("QuestMgr/Claim"));
}

TEST_F(GoalScreens, AnEventDayListsItsOwnMissionsWhoseRewardsExplainThemselves) {
  Begin(accounts::Settled);
  Tap("BottomUIMgr/Event");
  for (int day = 1; day <= 5; ++day) {
    Tap(Format("EventMgr/Day{0}", day));
    EXPECT_TRUE(screen::Shows(Format("EventMgr/0/'{0}'", Csv().GetEventName(Csv().GetEventIDX(day, 0))))) << day;
  }

  const int mission = Csv().GetEventIDX(1, 1);
  ASSERT_EQ(Csv().GetEventRewardType(mission), ItemType::Goods);
  // The loop above ended on day 5, so day 1 has to be chosen again before its second row is
  // tapped.
  Tap("EventMgr/Day1");
  Tap("EventMgr/1/Reward");
  Wait(0.3);
  EXPECT_TRUE(screen::Reads(Csv().GetItemDescription(Csv().GetEventRewardIDX(mission))));
}

}  // namespace
}  // namespace tenfold
