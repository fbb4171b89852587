/*
 * Plays the game through its bars, menus and guide, with an account prepared in the server's
 * store. A test enters with chosen fields, taps parts by their path on the screen, and then reads
 * what is shown along with the state of the managers behind it. Some tests call the bar's click
 * methods directly, to act where no button shows or before an animation has ended. The order of
 * calls matters: the account must be written before entering, and most changes need a short wait
 * before they can be seen.
 */
#include "battle/BattleFixture.h"
#include "battle/field/UnitMgr.h"
#include "core/base/PopupMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/QuitMgr.h"
#include "core/sheets/CSVMgr.h"
#include "features/hub/ContentsMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/ui/Gauge.h"
#include "host/ui/Sprite.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/bars/HeroBtn.h"
#include "hud/bars/StageUIMgr.h"
#include "hud/help/HeroInfoHelpMgr.h"
#include "modes/challenge/ChallengeMgr.h"
#include "player/system/SystemMgr.h"
#include "playtest/Lessons.h"

namespace tenfold {
namespace {

using screen::Reads;
using screen::Shows;

constexpr int kSunToken = 14;

class HudTest : public BattleFixture {
 protected:
  // The stage counts from 0, so 9 is shown as stage 10. With no fields given, the account keeps
  // the player values it already has. The wait gives the bar time to fill before a test looks at
  // it.
  void EnterWith(const server::AccountStore::Fields& player, int stage = 0) {
    Enter([&](server::AccountStore& store, int account) {
      store.SetStage(account, stage);
      if (!player.empty()) store.Write(account, "T_Player", player);
    });
    Wait(0.5);
  }

  // As after a boss fight that was not lost.
  void ArmTheCountdown() {
    PrefsMgr::Instance()->SetBossAuto(0);
    // The setting alone changes nothing on screen; the bar has to be filled again to take it up.
    Bar().SetScreen();
  }

  void OpenChallenges() {
    Tap("BottomUIMgr/Challenge");
    WaitUntil([] { return ChallengeMgr::Instance()->isOpen; }, 1, "the challenge menu");
  }

  static BottomUIMgr& Bar() { return *BottomUIMgr::Instance(); }
  static const std::string& Scene() { return SystemMgr::Instance()->GetSceneName(); }
};

TEST_F(HudTest, TheFirstPlayHintsHoldTheStageOnceAndGiveTheBoostedSpeedBack) {
  Prepare([](server::AccountStore& store, int account) {
    accounts::Settled(store, account);
    // The double speed lasts an hour beyond the first morning, so it is still running while the
    // hints hold the clock.
    store.Write(account, "T_Player", {{"PlaySpeed", 2}, {"PlaySpeedTime", Backend::kFirstMorning + 3600}});
  });
  ReachStage();
  Wait(3);
  EXPECT_EQ(GameClock().Scale(), 0);
  EXPECT_EQ(Battle::Instance()->_Phase, 0);

  // Closing the hints must bring back the boosted speed of 2, not the plain 1, and let the battle
  // go on to its next phase.
  PopupMgr::Instance()->ClearPopup();
  EXPECT_EQ(GameClock().Scale(), 2);
  EXPECT_EQ(Battle::Instance()->_Phase, 1);

  Leave();
  // The same account enters a second time, and the fight must begin without the hints.
  ReachStage();
  WaitForFight();
  EXPECT_FALSE(Shows("InfoMgr/Start"));
}

TEST_F(HudTest, TheFirstTutorialDoesNotCloseTheHintsASecondTime) {
  Prepare(Lessons().front().account);
  ReachStage();
  WaitUntil([] { return Shows("InfoMgr/Start"); });
  // This tap closes the hints and brings up the tutorial, which must keep the game paused.
  Tap("InfoMgr/Start");
  ASSERT_TRUE(Shows("TutorialMgr/Shade"));
  EXPECT_EQ(GameClock().Scale(), 0);
  // Closing the hints moves the phase from 0 to 1. A second closing must not move it any further.
  EXPECT_LE(Battle::Instance()->_Phase, 1);
}

TEST_F(HudTest, TheStageDecidesWhichButtonsShow) {
  EnterWith({}, 49);
  EXPECT_TRUE(Reads("Stage 50"));
  EXPECT_TRUE(Shows("BottomUIMgr/Boss"));
  EXPECT_FALSE(Shows("BottomUIMgr/Rebirth"));
  EXPECT_FALSE(Shows("BottomUIMgr/QuickBoss"));
  EXPECT_FALSE(Shows("BottomUIMgr/Party3"));
  // Called directly because the button isn't shown at this stage. The call must answer with a
  // notice instead of going ahead.
  Bar().Click_Rebirth();
  EXPECT_TRUE(Reads("Opens at stage 50."));

  Leave();
  Enter([](server::AccountStore& store, int account) {
    store.SetStage(account, 50);
    // The tickets are a balance and not a player field, so this account is prepared without
    // EnterWith. The 1200 must appear on the button with its thousands separated.
    store.SetBalance(account, PaymentType::StorySkipTicket, 1200);
  });
  Wait(0.5);
  EXPECT_FALSE(Shows("BottomUIMgr/Boss"));
  EXPECT_TRUE(Shows("BottomUIMgr/Rebirth"));
  EXPECT_TRUE(Shows("BottomUIMgr/QuickBoss/'1,200'"));
}

TEST_F(HudTest, AFallenHerosButtonEmptiesItsHpBarAndALivingOnesDoesNot) {
  EnterWith({});
  const auto button = [](int slot) -> Object& { return screen::Find(Format("BottomUIMgr/Party{0}", slot))->Owner(); };
  HeroMgr& fallen = *UnitMgr::Instance()->GetHeroMgr(0);
  // Health is the remaining value plus the added one, so this brings the sum to exactly 0.
  fallen._RemainHP = -fallen.GetAddedHP();
  Wait(0.5);
  EXPECT_EQ(button(0).FindBelow<Gauge>()->Value(), 0);
  EXPECT_GT(button(1).FindBelow<Gauge>()->Value(), 0);
}

TEST_F(HudTest, TheCountdownEntersTheBossAndASurrenderSwitchesItOff) {
  EnterWith({}, 9);
  ArmTheCountdown();
  Wait(1.5);
  // After a second and a half, 4 seconds are shown, and the boss must then come up without a tap.
  EXPECT_TRUE(Reads("Starts in 4s"));
  WaitForScene("Boss", 6);
  Wait(0.5);
  EXPECT_FALSE(Shows("BottomUIMgr/Boss"));
  EXPECT_FALSE(Shows("BottomUIMgr/Store"));

  Tap("BottomUIMgr/Surrender");
  WaitForScene("Stage");
  // Longer than the whole countdown, so a countdown that had started again would have moved the
  // scene to the boss by now. The button stays for the player to use.
  Wait(10);
  EXPECT_EQ(Scene(), "Stage");
  EXPECT_FALSE(Shows("BottomUIMgr/Surrender"));
  EXPECT_TRUE(Shows("BottomUIMgr/Boss"));
  ExpectNoMismatch();
}

TEST_F(HudTest, TheBossButtonShowsInTheOtherModesTooButCountsDownOnlyOnTheStage) {
  EnterWith({{"Resurrection", 2}}, 9);
  ArmTheCountdown();
  Wait(1.5);
  // The countdown must be seen running here, or its absence in the dungeon would prove nothing.
  ASSERT_TRUE(Reads("Starts in"));
  Tap("BottomUIMgr/Challenge");
  Tap("ChallengeMgr/Dungeon");
  Tap("DungeonContentMgr/0/Enter");
  Tap("DungeonDifficultyMgr/0/Enter");
  WaitForScene("Dungeon");
  Wait(0.5);
  EXPECT_TRUE(Shows("BottomUIMgr/Boss"));
  EXPECT_FALSE(Reads("Starts in"));

  // In a dungeon the button no longer counts down, but a tap on it must still lead to the boss.
  Tap("BottomUIMgr/Boss");
  WaitForScene("Boss");
  Wait(0.5);
  EXPECT_FALSE(Shows("BottomUIMgr/Boss"));
}

TEST_F(HudTest, TheBoostMarkersChangeOnlyWhenTheBarIsFilledAgain) {
  EnterWith({{"PlaySpeed", 2}, {"PlaySpeedTime", Backend::kFirstMorning + 3600}});
  EXPECT_TRUE(Shows("BottomUIMgr/Speed/Running"));
  EXPECT_FALSE(Shows("BottomUIMgr/Auto/Running"));

  // The boost ends in two seconds. Its marker appears only once SetScreen fills the bar, and it
  // must stay after the boost has run out, since nothing fills the bar in between.
  Player().SetAutoSkill(SystemMgr::GetTimestamp() + 2, true);
  Wait(0.5);
  EXPECT_FALSE(Shows("BottomUIMgr/Auto/Running"));
  Bar().SetScreen();
  EXPECT_TRUE(Shows("BottomUIMgr/Auto/Running"));
  Wait(3);
  EXPECT_TRUE(Shows("BottomUIMgr/Auto/Running"));
  EXPECT_FALSE(Reads("Off")) << "a boost that has run out shows no time";

  // Ends the speed boost. The next SetScreen takes away both markers: this one and that of the
  // auto boost, whose time is over by then.
  Player().ChangeSpeed(1, 0, false);
  Wait(0.5);
  EXPECT_TRUE(Shows("BottomUIMgr/Speed/Running"));
  Bar().SetScreen();
  EXPECT_FALSE(Shows("BottomUIMgr/Speed/Running"));
  EXPECT_FALSE(Shows("BottomUIMgr/Auto/Running"));
}

TEST_F(HudTest, TheCountdownDoesNotFollowThePlayerOutOfTheStage) {
  EnterWith({}, 9);
  ArmTheCountdown();
  Tap("BottomUIMgr/Temple");
  // Ten seconds outlast the countdown, which must have ended when the player left the stage.
  Wait(10);
  EXPECT_EQ(Scene(), "Temple");

  SystemMgr::Instance()->MoveScene("Stage", true);
  WaitForScene("Stage");
  Wait(1);
  // The same again with a restart in place of a change of scene: the title must not be left for
  // the boss.
  SystemMgr::Instance()->Restart();
  Wait(10);
  EXPECT_EQ(Scene(), "Title");
}

TEST_F(HudTest, ThePanelHidesTheStageButtonsUntilItClosesWithItsScreen) {
  EnterWith({});
  // The close button, a tap above the panel, and the back key. Each has to close the screen and
  // lower the panel along with it.
  const std::function<void()> waysToClose[] = {
      [&] { Tap("BottomUIMgr/Panel/Close"); },
      [&] {
        TapAt({0, 200});
      },
      [&] { Back(); },
  };
  for (const auto& close : waysToClose) {
    OpenChallenges();
    EXPECT_FALSE(Shows("BottomUIMgr/Store"));
    close();
    Wait(0.3);
    EXPECT_FALSE(ChallengeMgr::Instance()->isOpen);
    // Back must be used up by closing the panel and not go on to ask about quitting.
    EXPECT_FALSE(QuitMgr::Instance()->isOpen);
    EXPECT_EQ(Bar().GetShowState(), BottomUIMgr::ShowState::Down);
    EXPECT_TRUE(Shows("BottomUIMgr/Store"));
  }
}

TEST_F(HudTest, ThePanelCanRiseEmptyOnceAndStraightToTheTower) {
  // Four rebirths, because the tower stays locked below that.
  EnterWith({{"Resurrection", 4}});
  Bar().Click_Challenge();
  // Called in the same frame as the click, with no wait between them. The panel still rises, but
  // the challenge menu must not open in it.
  Bar().OpenBottomUIWithOutShow(BottomUIMgr::LeftMenuButton::Challenge);
  Wait(0.5);
  EXPECT_EQ(Bar().GetShowState(), BottomUIMgr::ShowState::Up);
  EXPECT_FALSE(ChallengeMgr::Instance()->isOpen);

  Bar().Click_Tower();
  Wait(0.5);
  EXPECT_TRUE(Shows("TowerInfoMgr/Enter"));
}

TEST_F(HudTest, ThePanelStaysOpenFromOneStageToTheNext) {
  EnterWith({});
  OpenChallenges();
  // The stage counts from 0, so 1 is the second. The fight is left to run by itself until then.
  WaitUntil([] { return Player().GetStageFull() == 1; }, 120, "the second stage");
  Wait(3);
  EXPECT_TRUE(screen::Reach("ChallengeMgr/Dungeon"));
  EXPECT_FALSE(Shows("BottomUIMgr/Store"));
}

TEST_F(HudTest, TheSideMenuIgnoresItsEntriesWhileItOpensAndWorksOnWithoutTheTopBar) {
  EnterWith({}, 9);
  Tap("TopBar/Menu");
  // Called straight after the tap, while the menu is still opening, so it must have no effect.
  Bar().Click_Help();
  EXPECT_FALSE(HeroInfoHelpMgr::Instance()->isOpen);

  Bar().Click_Boss();
  WaitForScene("Boss");
  Wait(0.5);
  // The menu opened on the stage is still there in the boss fight, and its entries work now that
  // it has finished opening. Choosing one also closes the menu.
  Tap("SideMenu/Help");
  Wait(0.3);
  EXPECT_TRUE(HeroInfoHelpMgr::Instance()->isOpen);
  EXPECT_FALSE(Shows("SideMenu/Help"));
}

TEST_F(HudTest, TheTopBarFollowsBalancesAndAlarmsEvenWhileATutorialPausesTheGame) {
  EnterWith({});
  // The clock stays stopped for the rest of the test, so what the bar shows must follow on real
  // time.
  GameClock().SetScale(0);
  StageUIMgr::Instance()->SetUpdateContents(true);
  Player().SetResource(PaymentType::Diamond, 1000);
  // The bar shows the two balances as one sum: 1000 and 234 make 1,234.
  Player().SetResource(PaymentType::FreeCash, 234);
  Wait(0.3);
  EXPECT_TRUE(Shows("TopBar/Diamonds/'1,234'"));

  Bar().SetMailAlarm(true);
  // One badge stands for several alarms, so clearing one must not hide it while another is set.
  Bar().SetAchieveAlarm(false);
  EXPECT_TRUE(Shows("TopBar/Menu/Badge"));
  Bar().SetMailAlarm(false);
  EXPECT_FALSE(Shows("TopBar/Menu/Badge"));

  const CSVMgr& sheets = *CSVMgr::Instance();
  const int type = sheets.GetQuestAchieveType(0);
  // ShownGoalValue gives what already counts towards the goal while the stored value is 0, so only
  // the rest has to be stored. With a goal of 10 and 3 counted, 6 leaves the quest open and 7
  // completes it.
  const double reached = sheets.GetQuestAchieveValue(0) - ShownGoalValue(type, 0);
  for (const double value : {reached - 1, reached}) {
    Player().SetAchievementValue(AchieveType::Normal, type, value);
    Wait(0.3);
    EXPECT_EQ(Shows("TopBar/Quest/Badge"), value == reached);
  }
  // A quest number equal to the count is one past the last quest, so nothing is left to be
  // announced.
  Player().SetQuest(sheets.GetQuestCnt(), false);
  Wait(0.3);
  EXPECT_FALSE(Shows("TopBar/Quest/Badge"));
}

TEST_F(HudTest, AHeroCastsOnATapOnlyWhileItsSkillIsReady) {
  EnterWith({});
  EXPECT_FALSE(Shows("BottomUIMgr/Party1/Skill"));
  // The fight has only just begun and the skill isn't ready, so the tap must leave no skill
  // running.
  Tap("BottomUIMgr/Party0/Skill");
  EXPECT_FALSE(Units()._ActiveSkill);

  WaitUntil([] { return Hero(0).ActiveSkillCheck(); }, 60, "the skill");
  Tap("BottomUIMgr/Party0/Skill");
  // The tap must start this hero's own skill, not merely some hero's.
  EXPECT_EQ(Units()._ActiveSkill.Get(), &Hero(0));
}

TEST_F(HudTest, TheTempleSkillIsCastInAFightOnly) {
  Enter([](server::AccountStore& store, int account) {
    store.Write(account, "T_Player", {{"Temple", 0}});
    store.SetBalance(account, kSunToken, 29);
  });
  // There may be no battle between two scenes, hence the check before its state is read.
  const auto isWalking = [] { return Battle::Instance() && Battle::Instance()->GetState() == Battle::GameState::Walk; };
  WaitUntil([&] { return Player().GetTempleCoolPer() <= 0 && isWalking(); }, 600, "a walk with the skill ready");
  Wait(0.3);
  Tap("BottomUIMgr/TempleSkill/'Solenne'");
  // A cooldown of 0 or less means ready. It must still be ready after a tap during a walk, so the
  // skill was not spent.
  EXPECT_LE(Player().GetTempleCoolPer(), 0);

  WaitForFight();
  Wait(0.3);
  Tap("BottomUIMgr/TempleSkill");
  // The same tap in a fight starts the cooldown, which shows that the skill was cast.
  EXPECT_GT(Player().GetTempleCoolPer(), 0);
}

TEST_F(HudTest, RebirthsOpenTheChallengesOneByOne) {
  EnterWith({{"Resurrection", 3}});
  OpenChallenges();
  EXPECT_TRUE(Shows("ChallengeMgr/Dungeon/'Entries 3/3'"));
  // With three rebirths the tower is one short and the arena two. A tap on either brings a notice,
  // and Back must close only that and leave the menu open.
  for (const auto& [entry, rebirths] : {std::pair{"Tower", 4}, {"Arena", 5}}) {
    EXPECT_TRUE(Shows(Format("ChallengeMgr/{0}/'Needs rebirth {1}'", entry, rebirths)));
    Tap(Format("ChallengeMgr/{0}", entry));
    EXPECT_TRUE(Reads(Format("Opens after rebirth {0}.", rebirths)));
    Back();
    EXPECT_TRUE(ChallengeMgr::Instance()->isOpen);
  }
  // The raid isn't locked at three rebirths, so choosing it leaves the menu.
  Tap("ChallengeMgr/Raid");
  EXPECT_FALSE(ChallengeMgr::Instance()->isOpen);
}

TEST_F(HudTest, TheGuideOpensWithItsTopicInView) {
  EnterWith({});
  Tap("BottomUIMgr/Hub");
  Tap("ContentsMgr/Help");
  EXPECT_FALSE(ContentsMgr::Instance()->isOpen);
  EXPECT_TRUE(Reads("Legendary"));
  // The guide needs a moment to move to its topic before the entry can be reached.
  Wait(0.5);
  EXPECT_TRUE(screen::Reach("HeroInfoHelpMgr/Grade/'Promotion'"));
  Back();

  // Opened again for another topic, the guide must show that one and not stay at the grades it
  // showed before.
  HeroInfoHelpMgr::Instance()->Show(HelpInfoType::ArtifactCompose);
  Wait(0.5);
  EXPECT_TRUE(screen::Reach("HeroInfoHelpMgr/Combine"));
  EXPECT_FALSE(Shows("HeroInfoHelpMgr/'Legendary'"));
  Tap("HeroInfoHelpMgr/ArenaRewards");
  EXPECT_TRUE(Reads("Top 80%"));
  // Opening the arena rewards must not carry the guide away from the topic it stands at.
  EXPECT_TRUE(screen::Reach("HeroInfoHelpMgr/Combine"));
}

}  // namespace
}  // namespace tenfold
