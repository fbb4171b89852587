/*
 * Checks the order in which the runtime wakes, starts, steps and destroys components, and how
 * routines and delayed calls end. Probes write each callback into one shared journal, which a test
 * compares with the expected order. Most tests begin with a started probe and an empty journal,
 * then move time on by frames or seconds.
 */
#include <gmock/gmock.h>

#include "host/runtime/markup/Binder.h"
#include "support/TestHost.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all probes and all tests, and not cleared between them, so a test has to empty it
// before it counts on the contents.
std::vector<std::string> journal;

// Hands over the notes and leaves the journal empty, so each check sees only what happened since
// the last one.
std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

/// Notes its lifetime callbacks, and runs whatever a test gives it.
struct Probe final : Component {
  void Note(std::string_view what) const { journal.push_back(fmt::format("{} {}", Owner().name, what)); }
  void OnWake() override { Note("wake"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFixedStep() override { ++fixedSteps; }
  // Runs in every frame, even in tests that set nothing, so an empty Action must be harmless to
  // call.
  void OnFrame() override { eachFrame(); }

  // Does one round per frame and never ends by itself. The callback sits between the two notes to
  // show whether a step is finished after the routine is stopped from inside it.
  Routine Steps(std::function<void()> betweenNotes) {
    for (;;) {
      Note("before");
      betweenNotes();
      Note("after");
      co_await NextFrame();
    }
  }
  // The arguments are taken by value because the routine outlives the call, and a reference to a
  // temporary text would be dead when it resumes.
  Routine NoteAfter(tenfold::Wait wait, std::string note) {
    co_await wait;
    Note(note);
  }
  Routine Throws() {
    co_await NextFrame();
    // An empty Ref throws when it is used. The frame before it makes this happen on resuming, not
    // while starting.
    Ref<Object>()->SetShown(true);
  }
  Routine Outer() {
    co_await NoteAfter(RealSeconds(0.1), "inner");
    Note("outer");
    // The error from the inner routine comes out of this co_await, so the next note is never
    // written.
    co_await Throws();
    Note("unreachable");
  }

  Action eachFrame;
  int fixedSteps = 0;
};

const LayoutClass<Probe> kProbe("Probe");

class RuntimeTest : public TestHost {
 protected:
  // Loads one probe, lets it wake and start, then clears the journal so that those notes do not
  // show up in the test.
  Probe& Started() {
    Load(R"(<object name="A" class="Probe"/>)");
    Frames();
    journal.clear();
    return Named("A").Get<Probe>();
  }
};

TEST_F(RuntimeTest, ASceneWakesInTreeOrderBeforeAnythingStarts) {
  journal.clear();
  Load(
      R"(<object name="A" class="Probe"><object name="A1" class="Probe"/><object name="Late" class="Probe" hidden="true"/>
          </object><object name="B" class="Probe"/>)");
  EXPECT_THAT(TakeJournal(), ElementsAre("A wake", "A1 wake", "B wake"));
  Frames(2);
  EXPECT_THAT(TakeJournal(), ElementsAre("A start", "A1 start", "B start"));

  // Late is now shown under a hidden parent, so it is not visible and must not wake yet. It wakes
  // as soon as A is shown again, but starts only with the next frame.
  Named("A").SetShown(false);
  Named("Late").SetShown(true);
  EXPECT_TRUE(Named("Late").IsShown() && !Named("Late").IsVisible());
  EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "A1 disable"));
  Named("A").SetShown(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("Late wake"));
  Frames();
  EXPECT_THAT(TakeJournal(), ElementsAre("Late start"));
}

TEST_F(RuntimeTest, ARoutineThatStopsItselfFinishesItsStep) {
  Probe& probe = Started();
  // The first step runs inside StartRoutine. Stopping cannot cut it off halfway, so "after" is
  // still noted, and the later frames add nothing.
  probe.StartRoutine("Steps", probe.Steps([&] { probe.StopRoutine("Steps"); }));
  Frames(3);
  EXPECT_THAT(TakeJournal(), ElementsAre("A before", "A after"));
}

TEST_F(RuntimeTest, ARoutineThatRestartsItselfLeavesOneRunning) {
  Probe& probe = Started();
  // The new routine runs its first step inside the restart, so its two notes fall between those of
  // the old one. The next frame brings one pair, which shows that only one is left.
  probe.StartRoutine("Steps", probe.Steps([&] { probe.RestartRoutine("Steps", probe.Steps([] {})); }));
  EXPECT_THAT(TakeJournal(), ElementsAre("A before", "A before", "A after", "A after"));
  Frames();
  EXPECT_THAT(TakeJournal(), ElementsAre("A before", "A after"));
}

TEST_F(RuntimeTest, HidingEndsRoutinesForGoodButNotDelayedCalls) {
  Probe& probe = Started();
  probe.StartRoutine("Note", probe.NoteAfter(GameSeconds(0.1), "routine"));
  probe.CallAfter("Call", 0.1f, {&probe, [&] { probe.Note("call"); }});
  probe.CallAfter("Cancelled", 0.1f, {&probe, [&] { probe.Note("cancelled"); }});
  probe.CancelCall("Cancelled");
  // Hiding ends the routine, and showing the object again does not bring it back. The delayed call
  // is kept and still fires.
  probe.Owner().SetShown(false);
  probe.Owner().SetShown(true);
  Wait(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "A call"));
}

TEST_F(RuntimeTest, AnObjectMayDestroyItselfInsideItsOwnCallbacks) {
  for (const bool inRoutine : {false, true}) {
    const Ref<Probe> probe = &Started();
    // The Ref becomes empty once the object is destroyed, so the callback needs a plain pointer to
    // show that the memory lasts until it returns.
    Probe* const raw = probe.Get();
    const auto destroy = [raw] {
      raw->Owner().Destroy();
      raw->Note("still readable");
    };
    // The cast to void gives both branches the same type.
    inRoutine ? raw->StartRoutine("Steps", raw->Steps(destroy)) : void(raw->eachFrame = {raw, destroy});
    Frames(2);
    EXPECT_FALSE(probe);
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"A disable", "A destroy", "A still readable"}));
    EXPECT_THROW(probe->Note("absent"), std::logic_error);
  }
}

TEST_F(RuntimeTest, ACallbackThatOutlivesItsSceneDoesNothing) {
  Probe& probe = Started();
  // The lambda holds a reference to a probe that goes away with its scene, so only the owner given
  // here can keep it from running. Both the stored copy and the delayed one must stay silent.
  const Action stored{&probe, [&] { probe.Note("called"); }};
  probe.CallAfter("Call", 0.1f, stored);
  runtime.RequestScene("Nowhere");
  runtime.RequestScene("Test");
  Frames();
  journal.clear();
  stored();
  Wait(1);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(RuntimeTest, OnlyRealTimeRunsAtTimeScaleZero) {
  Probe& probe = Started();
  GameClock().SetScale(0);
  probe.fixedSteps = 0;
  // All three share a name and all three run, so StartRoutine does not replace an earlier one as
  // RestartRoutine does.
  probe.StartRoutine("Wait", probe.NoteAfter(GameSeconds(0.1), "scaled"));
  probe.StartRoutine("Wait", probe.NoteAfter(RealSeconds(0.1), "real"));
  probe.StartRoutine("Wait", probe.NoteAfter(NextFrame(), "frame"));
  probe.CallAfter("Call", 0.05f, {&probe, [&] { probe.Note("call"); }});
  Wait(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("A frame", "A real"));
  EXPECT_EQ(probe.fixedSteps, 0);

  // One real second is now three game seconds, and about 150 steps means 0.02 seconds each. The
  // call was due at 0.05 and the routine at 0.1, hence their order.
  GameClock().SetScale(3);
  Wait(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("A call", "A scaled"));
  EXPECT_NEAR(probe.fixedSteps, 150, 1);
}

TEST_F(RuntimeTest, WhatANestedRoutineThrowsEndsItsCallerAndIsLoggedByName) {
  Probe& probe = Started();
  probe.StartRoutine("Outer", probe.Outer());
  Wait(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("A inner", "A outer"));
  // The error is logged under the routine that was started, not under the nested one that threw.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Probe::Outer: Ref<Object> is absent")));
}

TEST_F(RuntimeTest, ReparentingKeepsTheWorldPosition) {
  Load(
      R"(<object at="1 0 0" angles="0 90 0" scale="2"><object name="Child" z="1"/></object><object name="Other" y="5"/>)");
  Named("Child").SetParent(Named("Other"));
  // The child's z of 1 is doubled and turned onto x, which puts it at 1 + 2 = 3. Under a parent at
  // y = 5 the same place is (3, -5, 0).
  EXPECT_LT(glm::distance(Named("Child").position, {3, -5, 0}), 1e-5);
}

}  // namespace
}  // namespace tenfold
