/*
 * Plays the tutorials through a simulated session by going where the guide's hand points, then
 * checks the account, scene and game clock they leave. The parameterized tests take each lesson
 * through slow answers and through a restart at ever later steps. The tests on the fixture open
 * one lesson, follow it to a given place and check a single behaviour there. Progress is read from
 * live singletons, so the guide has to be open before a place means anything. The last tests cover
 * the prologue, which comes before the stage.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/device/PrefsMgr.h"
#include "core/popups/QuitMgr.h"
#include "core/sheets/TextLookup.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "host/runtime/Runtime.h"
#include "host/ui/Canvas.h"
#include "host/world/Particles.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/bars/StageUIMgr.h"
#include "hud/tutorial/TutorialMgr.h"
#include "hud/tutorial/Tutorials.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"
#include "playtest/Guide.h"
#include "playtest/Lessons.h"
#include "playtest/Playtest.h"
#include "playtest/Screen.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TutorialMgr& Guide() { return *TutorialMgr::Instance(); }
PlayerMgr& Player() { return *PlayerMgr::Instance(); }

using Place = std::pair<std::string, int>;  // A tutorial and its step.
// The two halves come from different owners: the guide knows which tutorial is playing, the player
// holds the step counter.
Place CurrentPlace() { return {Guide()._PlayingTutorial, Player().GetCurTutorialStep()}; }
// A step moves the counter on as soon as it has run.
Place OnShow(const std::string& tutorial, int step) { return {tutorial, step + 1}; }

// `first` has to be the tutorial that opens some lesson. One that is taught later in a lesson,
// such as Fairy in the lesson that begins with Attendance, is not found by this search.
Lesson LessonOf(std::string_view first) {
  const std::vector<Lesson> lessons = Lessons();
  return *std::ranges::find(lessons, first, [](const Lesson& lesson) { return lesson.tutorials[0]; });
}

void WaitForTheGuide(Session& session) {
  session.WaitUntil([] { return Guide().isOpen; }, 30, "a tutorial");
}

/// Follows the guide until it leaves, or until `stop` holds.
void Follow(
    Session& session, const std::function<bool()>& stop = [] { return false; }) {
  // `stop` is asked before the guide is followed again, so when it holds, the step on show is
  // still unplayed. The tests rely on this to act in the middle of a step.
  session.WaitUntil([&] { return stop() || !FollowTutorial(session); }, 120, "the tutorials to end");
}

// Gives the number of counter values at which the hand should be seen. A pointing step with
// `times` 3 adds 3, since each repetition is expected to have a counter value of its own. The name
// has to be that of a known tutorial.
int StepsThatPoint(std::string_view name) {
  using Kind = tutorial::Step::Kind;
  int count = 0;
  for (const tutorial::Step& step :
       std::ranges::find(tutorial::AllTutorials(), name, &tutorial::Tutorial::name)->script()) {
    if (step.kind == Kind::Point || step.kind == Kind::HandOver) count += step.times;
  }
  return count;
}

class EveryLesson : public testing::TestWithParam<Lesson> {};

TEST_P(EveryLesson, IsFinishedByFollowingTheHandHoweverSlowTheServer) {
  for (const double latency : {0, 3}) {
    SCOPED_TRACE(latency);
    Session session;
    session.Prepare(GetParam().account);
    session.EnterStage();
    // Set only after the stage is entered, so the lesson itself meets the slow server, not the
    // login.
    session.http.latency = latency;
    WaitForTheGuide(session);

    // A tutorial that misses a control ends too, so the steps are counted.
    std::map<std::string, std::set<int>> pointed;
    // The stop condition serves as an observer here: it notes the place whenever the fingertip is
    // visible and never stops the run. It is asked many times during one step, and the set keeps a
    // single entry for each.
    Follow(session, [&] {
      if (screen::Shows("TutorialMgr/Fingertip")) pointed[CurrentPlace().first].insert(CurrentPlace().second);
      return false;
    });
    for (const std::string& name : GetParam().tutorials) EXPECT_EQ(pointed[name].size(), StepsThatPoint(name)) << name;
    // Tutorials pause the game by setting the scale to 0, so a positive scale shows that the pause
    // was lifted.
    EXPECT_GT(GameClock().Scale(), 0);

    session.http.latency = 0;
    EXPECT_THAT(session.Mismatches(), IsEmpty());
    for (const std::string& name : GetParam().tutorials) EXPECT_TRUE(Player().IsDoneTutorial(name)) << name;
    EXPECT_THAT(session.TakeErrors(), IsEmpty());
  }
}

TEST_P(EveryLesson, ResumesAfterARestartAtAnyStep) {
  // Each round takes a fresh session one place further than the last: with `steps` at 3 it is
  // interrupted at the third distinct place. No upper bound is needed, because once `steps`
  // exceeds the places in the lesson, Follow runs to its end, the guide is closed and the loop
  // breaks.
  for (std::size_t steps = 1;; ++steps) {
    Session session;
    session.Prepare(GetParam().account);
    session.EnterStage();
    WaitForTheGuide(session);
    std::set<Place> seen;
    // The place is recorded first and the size compared afterwards. Asking again at the same place
    // leaves the set as it was, so waiting does not count as progress.
    Follow(session, [&] { return seen.insert(CurrentPlace()), seen.size() == steps; });
    if (!Guide().isOpen) break;
    const auto [interrupted, step] = CurrentPlace();
    SCOPED_TRACE(fmt::format("{} at step {}", interrupted, step));

    session.Wait(0.3);
    // A restart drops what is unsent, such as the end of the tutorial before.
    session.WaitUntil([] { return NetworkMgr::Instance()->IsQueueEmpty(); });
    SystemMgr::Instance()->Restart();
    session.WaitForScene("Title");
    // Neither the shade nor a lifted control may survive into the title.
    ASSERT_FALSE(screen::Shows("TutorialMgr/Shade"));
    ASSERT_EQ(Service<Canvas>().Lifted(), nullptr);
    session.EnterStage();
    WaitForTheGuide(session);
    // Wherever it was interrupted, the tutorial starts over from its step 0, which reads as a
    // counter of 1. Tutorials finished earlier in the lesson are not repeated.
    session.WaitUntil([&] { return CurrentPlace() == OnShow(interrupted, 0); }, 2, "the first step");
    ASSERT_EQ(CurrentPlace(), OnShow(interrupted, 0));

    Follow(session);
    ASSERT_TRUE(Player().IsDoneTutorial(GetParam().tutorials.back()));
    ASSERT_GT(GameClock().Scale(), 0);
    ASSERT_THAT(session.Mismatches(), IsEmpty());
    ASSERT_THAT(session.TakeErrors(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Tutorials, EveryLesson, testing::ValuesIn(Lessons()),
                         [](const auto& lesson) { return lesson.param.tutorials[0]; });

class TutorialTest : public Playtest {
 protected:
  void BeginLesson(std::string_view first) {
    Begin(LessonOf(first).account);
    WaitForTheGuide(*this);
  }
  // Stops at an exact place, then looks again after half a second, so a place that is merely
  // passed through fails. The assertion ends this helper alone; the calling test runs on after a
  // failure.
  void FollowTo(const Place& place) {
    Follow(*this, [&] { return CurrentPlace() == place; });
    Wait(0.5);
    ASSERT_EQ(CurrentPlace(), place);
  }
  // Hero numbers by slot, with -1 for a slot that holds no hero.
  static std::vector<int> Party() {
    return {Player().GetHeroSlot(0), Player().GetHeroSlot(1), Player().GetHeroSlot(2), Player().GetHeroSlot(3)};
  }
};

TEST_F(TutorialTest, TheFirstStageLeavesAGrownPartyAndAnHourOfBoosts) {
  BeginLesson("Attendance");
  FollowTo(OnShow("Party", 10));
  EXPECT_EQ(GameClock().Scale(), 0) << "the stage has reloaded, and must stay paused";
  Follow(*this);

  EXPECT_THAT(Party(), ElementsAre(0, 1, 2, -1));
  for (int hero = 0; hero < 3; ++hero) EXPECT_EQ(Player().GetHeroLv(hero), 5);
  EXPECT_EQ(Player().GetFairyLv(), 20);
  EXPECT_EQ(Player().GetResource(PaymentType::Medal), 5);
  EXPECT_EQ(GameClock().Scale(), 2);
  // The player holds the moment at which the boost ends, not the time left. Taking the present
  // time from it has to give 3600 seconds, with 2 allowed for the time the test itself takes.
  EXPECT_NEAR(Player().GetAutoSkill() - SystemMgr::GetTimestamp(), 3600, 2);
}

TEST_F(TutorialTest, TheTouchIconStandsOffWhatIsLiftedByTheStepsCorrection) {
  // Measures from the lifted control to the fingertip's parent, which carries the whole icon,
  // rather than to the fingertip itself.
  const auto iconFrom = [](const Object& lifted) {
    const Object& icon = *screen::Find("TutorialMgr/Fingertip")->Owner().Parent();
    return glm::vec2(icon.WorldPosition() - lifted.WorldPosition());
  };
  // Positions are floats that went through layout, so they are compared within 0.01 instead of
  // exactly.
  const auto near = [](glm::vec2 one, glm::vec2 other) { return glm::distance(one, other) < 0.01f; };
  BeginLesson("Attendance");
  FollowTo(OnShow("Attendance", 1));
  EXPECT_PRED2(near, iconFrom(StageUIMgr::Instance()->ButtonSideMenu()), glm::vec2(-20, 30)) << "a button's offset";
  FollowTo(OnShow("Attendance", 2));
  const Object& entry = BottomUIMgr::Instance()->GetSubMenuButton(BottomUIMgr::SubMenuButton::Attendance);
  EXPECT_PRED2(near, iconFrom(entry), glm::vec2(31, 30)) << "the step's own, after the menu has slid out";
}

TEST_F(TutorialTest, PipsWordsOverASheetLeaveItsTitleInView) {
  BeginLesson("Attendance");
  FollowTo(OnShow("Fairy", 2));
  ASSERT_TRUE(screen::Shows("TutorialMgr/Bubble")) << "this step speaks from a bubble over the growth sheet";
  // Both rectangles are in canvas space, so they can be intersected although they belong to
  // different panels.
  const Rect words = screen::Find("TutorialMgr/Bubble")->CanvasBounds();
  const Rect title = screen::Find("HeroAndFairyMgr/Sheet/Title")->CanvasBounds();
  EXPECT_TRUE(words.Intersection(title).IsEmpty());
}

TEST_F(TutorialTest, TheSummonedHeroIsAwaitedAndFielded) {
  constexpr int kWaveHelloText = 800;
  BeginLesson("BossClear");
  http.latency = 3;
  // The wait for the reveal plays the greeting at once and passes over the row after it.
  FollowTo({"GachaA", 7});
  EXPECT_TRUE(screen::Reads(TextOf(kWaveHelloText)));
  Follow(*this);
  // The summoned hero, number 55, joins heroes 0 and 1 in slot 2, and slot 3 stays empty.
  EXPECT_THAT(Party(), ElementsAre(0, 1, 55, -1));
  EXPECT_EQ(Player().GetHeroLv(55), 10);
  EXPECT_GT(Player().GetResource(PaymentType::Gold), 200e6);
}

TEST_F(TutorialTest, ASummonThatTheServerNeverGetsIsOfferedAgain) {
  BeginLesson("BossClear");
  FollowTo(OnShow("GachaA", 3));
  // The line goes down while the summoning step is on show, so the request that the next call sets
  // off is refused.
  http.line = DirectHttp::Line::Refusing;
  FollowTutorial(*this);
  // The tap is tried on each pass and its result dropped by the comma operator; only the arrival
  // at the title ends the wait.
  WaitUntil([&] { return TryTap("OneButtonMgr/OK"), Service<Runtime>().SceneName() == "Title"; });
  EXPECT_FALSE(Guide().isOpen);
  TakeErrors();

  http.line = DirectHttp::Line::Up;
  EnterStage();
  WaitForTheGuide(*this);
  // The tutorial begins again at its step 0 rather than at step 3, where the line went down, so
  // the summon comes round once more.
  EXPECT_EQ(CurrentPlace(), OnShow("GachaA", 0));
  Follow(*this);
  EXPECT_THAT(Party(), ElementsAre(0, 1, 55, -1));
  ExpectNoMismatch();
}

TEST_F(TutorialTest, TheTemplesWaitsPassOverTheRowAfterTheStepTheyPlay) {
  constexpr int kFineChoiceText = 2376;
  BeginLesson("Temple");
  FollowTo({"Temple", 4});  // the temple's words, after the wait on the way in
  FollowTo({"Temple", 5});  // the gods, once they have come down
  FollowTo({"Temple", 9});  // the guide's words, after the wait for the choice
  EXPECT_TRUE(screen::Reads(TextOf(kFineChoiceText)));
  EXPECT_EQ(Service<Canvas>().Lifted(), nullptr);
  Follow(*this);
  EXPECT_TRUE(Player().IsDoneTutorial("Temple"));
  EXPECT_EQ(Service<Runtime>().SceneName(), "Temple");
}

TEST_F(TutorialTest, AStepWaitsForTheSceneThatHoldsItsControl) {
  constexpr int kEmptyTheBarText = 796;
  BeginLesson("Boss");
  FollowTo(OnShow("Boss", 2));
  // Advances twice without waiting. The assertion below confirms that the scene has not changed
  // yet, so the step is already due while its control's scene is still to come.
  Guide().Click_NextStep();
  Guide().Click_NextStep();
  ASSERT_EQ(Service<Runtime>().SceneName(), "Stage");
  WaitUntil([] { return screen::Reads(TextOf(kEmptyTheBarText)); }, 10);
  EXPECT_EQ(Service<Runtime>().SceneName(), "Boss");
  EXPECT_EQ(GameClock().Scale(), 0);
}

TEST_F(TutorialTest, ATapSparklesThoughTheGameIsPaused) {
  BeginLesson("Raid");
  Wait(0.5);
  const Particles& sparkle = *Guide().Owner().FindBelow<Particles>();
  TapAt({0, 0});
  // The burst has to start and also run out while the clock's scale stays 0, which it could not do
  // on scaled game time.
  EXPECT_FALSE(sparkle.IsStopped());
  WaitUntil([&] { return sparkle.IsStopped(); }, 5);
  EXPECT_EQ(GameClock().Scale(), 0);
}

TEST_F(TutorialTest, ARebornPlayerIsNotTaughtTheFirstLifeAgain) {
  Prepare(LessonOf("Dungeon").account);
  // The lesson's account opens the guide when left as it is, so the changed stage is what keeps it
  // closed here.
  Begin([](server::AccountStore& store, int account) { store.SetStage(account, 9); });
  Wait(5);
  EXPECT_FALSE(Guide().isOpen);
}

TEST_F(TutorialTest, NeitherStrayTapsNorTheBackKeyDisturbAStep) {
  const Place levellingTheFairy = OnShow("Fairy", 3);
  BeginLesson("Attendance");
  FollowTo(levellingTheFairy);
  TapAt({0, 0});
  TapAt(screen::Find("BottomUIMgr/Panel/Close")->CanvasBounds().Centre());
  Back();
  // The first Back opens the quit prompt above the tutorial, and the second closes that prompt
  // without touching the sheet or the step.
  EXPECT_TRUE(screen::Reach("QuitMgr/Stay"));
  Back();
  EXPECT_FALSE(QuitMgr::Instance()->isOpen);
  EXPECT_TRUE(HeroAndFairyMgr::Instance()->isOpen);
  EXPECT_EQ(CurrentPlace(), levellingTheFairy);

  // At this step Back does move things on: the Fairy tutorial ends, Party begins at its step 0 and
  // at least 200,000 gold is added.
  FollowTo(OnShow("Fairy", 24));
  const double gold = Player().GetResource(PaymentType::Gold);
  Back();
  Wait(0.1);
  EXPECT_EQ(CurrentPlace(), OnShow("Party", 0));
  EXPECT_GE(Player().GetResource(PaymentType::Gold), gold + 200'000);
}

TEST_F(TutorialTest, WithoutATicketTheRaidTutorialEndsOnTheStage) {
  Prepare(LessonOf("Raid").account);
  Begin([](server::AccountStore& store, int account) {
    store.Write(account, "T_ChargedItem",
                {{"CI_IDX", ChargedItemType::RaidTicket}, {"CI_Cnt", 0}, {"CI_Time", Backend::kFirstMorning}});
  });
  WaitForTheGuide(*this);
  Follow(*this);
  Wait(1);
  EXPECT_EQ(Service<Runtime>().SceneName(), "Stage");
  EXPECT_GT(GameClock().Scale(), 0);
  // Being reachable asks more than being visible: nothing left over from the tutorial may cover
  // the button.
  EXPECT_TRUE(screen::Reach("BottomUIMgr/Challenge"));
  EXPECT_EQ(Service<Canvas>().Lifted(), nullptr);
  ExpectNoMismatch();
}

TEST_F(TutorialTest, APartyThatIsFullAlreadyStillGetsItsGiftAndTheNextTutorial) {
  // With Attendance and Fairy marked as finished, the guide opens at Party, whose hero slots 0 to
  // 2 are already filled. Reaching LvUp with 5 medals shows that Party was still completed and
  // gave its gift.
  Begin([](server::AccountStore& store, int account) {
    store.SetParty(account, {0, 1, 2, -1});
    store.FinishTutorial(account, "Attendance");
    store.FinishTutorial(account, "Fairy");
  });
  WaitForTheGuide(*this);
  FollowTo(OnShow("LvUp", 0));
  EXPECT_EQ(Player().GetResource(PaymentType::Medal), 5);
}

class PrologueTest : public Playtest {
 protected:
  static constexpr int kFirstCaption = 2610;

  // Logs in without entering the stage, so each test body starts in the prologue scene.
  PrologueTest() {
    Prepare(accounts::Settled);
    LogIn();
    WaitForScene("Prologue");
  }
};

TEST_F(PrologueTest, TellsItsStoryOnceAndLeadsToTheStage) {
  // The captions have consecutive text ids, 2610 to 2615, and are awaited in that order, each for
  // up to 7 seconds.
  for (int caption = 0; caption < 6; ++caption) {
    WaitUntil([&] { return screen::Reads(TextOf(kFirstCaption + caption)); }, 7);
  }
  // Seeing the last caption is not enough to mark the prologue as shown; that is set by the time
  // the stage is reached.
  EXPECT_FALSE(PrefsMgr::Instance()->GetPrologueShowed());
  Tap("PrologueMgr/Skip");
  WaitForScene("Stage", 7);
  // Once the story has been told, the button leads on without asking for confirmation, unlike a
  // skip in mid-story.
  EXPECT_FALSE(screen::Shows("TwoButtonMgr/OK"));
  EXPECT_TRUE(PrefsMgr::Instance()->GetPrologueShowed());
}

TEST_F(PrologueTest, IsSkippedOnlyOnceThatIsConfirmed) {
  EXPECT_FALSE(screen::Shows("PrologueMgr/Skip"));
  Tap("PrologueMgr/Skip");
  Tap("TwoButtonMgr/Cancel");
  Wait(1);
  // Cancelling leaves the story where it was, with the first caption still on show a second later.
  EXPECT_TRUE(screen::Reads(TextOf(kFirstCaption)));
  Tap("PrologueMgr/Skip");
  Tap("TwoButtonMgr/OK");
  WaitForScene("Stage", 0.5);
  EXPECT_TRUE(PrefsMgr::Instance()->GetPrologueShowed());
}

}  // namespace
}  // namespace tenfold
