/*
 * Tests the popups in the running game, and then the checks that the automated tour uses to find
 * faults on the screen. The popup tests open boxes through their managers, close them by tap, back
 * key or direct call, and look at the stack, the callbacks and what is shown. The tour tests add
 * small layouts with planted faults and compare the complete list of complaints, so a false alarm
 * fails them as surely as a missed fault. Those layouts hang below the runtime's kept root.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/base/PopupMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/LoadingMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/popups/TransparentButtonMgr.h"
#include "core/popups/TwoButtonMgr.h"
#include "core/types/Items.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Markup.h"
#include "host/ui/Canvas.h"
#include "host/ui/Sprite.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace tenfold {
namespace {

constexpr int kAnyText = kRewardReceivedText;

class PopupTest : public Playtest {
 protected:
  PopupTest() { Begin(accounts::Rich); }

  static Action Do(std::function<void()> body) { return {PopupMgr::Instance(), std::move(body)}; }
  // Opens the one-button box with a reward and a countdown: the amount 1500 is shown as 1.5A, and
  // the final 3 is the number of seconds until the box closes by itself.
  static void ShowCountdown(Action onClosed, int kind = ItemType::Goods) {
    OneButtonMgr::Instance()->Show(std::move(onClosed), kOkText, kNoticeTitleText, kAnyText, kind, 2, 1500, 3);
  }
  static bool BoxIsOpen() { return OneButtonMgr::Instance()->isOpen; }
};

TEST_F(PopupTest, TheBackKeyClosesOnePopupAtATimeAndThenAsksToQuit) {
  AskToConfirm(kAnyText, Do([] { FAIL() << "the back key declines"; }));
  // Both notices use the same box, so the second replaces the first and the stack holds two
  // popups, not three.
  ShowNotice(kAnyText);
  ShowNotice(kAnyText);
  Back();
  EXPECT_FALSE(BoxIsOpen());
  // What is left is the question, which the next press declines without running its action. The
  // third press finds nothing open and brings up the quit box.
  EXPECT_EQ(PopupMgr::Instance()->PopupCnt(), 1);
  Back();
  Back();
  Tap("QuitMgr/Quit");
  WaitUntil([this] { return !IsRunning(); });
}

TEST_F(PopupTest, TheStackSurvivesPopupsThatAreDestroyedOrCloseEachOther) {
  Object& doomed = Service<Runtime>().SceneRoot().AddChild("Doomed");
  PopupMgr::Instance()->AddPopup(doomed);
  // A popup destroyed without being closed must drop out of the count by itself.
  doomed.Destroy();
  EXPECT_EQ(PopupMgr::Instance()->PopupCnt(), 0);

  // It has no "Click_Close", so asking it to close after it has left would throw.
  Object& dependant = Service<Runtime>().SceneRoot().AddChild("Dependant");
  PopupMgr::Instance()->AddPopup(dependant);
  // Closing the notice removes another popup from the stack while ClearPopup is still at work on
  // it, so clearing must cope with a stack that shrinks under it.
  ShowNotice(kAnyText, Do([&] { PopupMgr::Instance()->RemovePopup(dependant); }));
  PopupMgr::Instance()->ClearPopup();
  EXPECT_FALSE(BoxIsOpen());
}

TEST_F(PopupTest, AClosedBoxRunsNoCallback) {
  std::string calls;
  // Each callback adds its own letter, so the string shows which ran, in what order and how often.
  const auto note = [&](char letter) { return Do([&calls, letter] { calls += letter; }); };
  ShowNotice(kAnyText, note('n'));
  TwoButtonMgr::Instance()->Show(note('y'), note('c'), kOkText, kCancelText, kNoticeTitleText, kAnyText);
  GameTwoButtonMgr::Instance()->Show(note('Y'), note('C'), kOkText, kCancelText, kNoticeTitleText, kAnyText);
  TransparentButtonMgr::Instance()->Show(note('t'), kOkText, kNoticeTitleText, "", 1);
  // The first round closes all four boxes and gives n, c, Y and t. The second round repeats the
  // calls on closed boxes and must add nothing.
  for (int twice = 0; twice < 2; ++twice) {
    OneButtonMgr::Instance()->Click_Close();
    TwoButtonMgr::Instance()->Click_Close();
    GameTwoButtonMgr::Instance()->Click_OK();
    TransparentButtonMgr::Instance()->Click_Close();
  }
  EXPECT_EQ(calls, "ncYt");
}

TEST_F(PopupTest, EachLanguageHasItsOwnLoadingPictures) {
  constexpr int kPicturesPerSet = 11;
  const Sprite& picture = *LoadingMgr::Instance()->Owner().FindBelow<Sprite>();
  // The number beside the language is its first picture: language 0 has 11 to 21 and language 1
  // has 0 to 10.
  for (const auto& [language, first] : {std::pair{0, kPicturesPerSet}, {1, 0}}) {
    PrefsMgr::Instance()->SetLanguage(language);
    std::set<Texture> expected, shown;
    for (int i = 0; i < kPicturesPerSet; ++i)
      expected.insert(ResourceMgr::Instance()->GetTexture("Loading", first + i));
    // The picture varies from show to show, so one look proves little. If all 11 are equally
    // likely, the chance of missing one in 300 shows is far below one in a billion.
    for (int i = 0; i < 300; ++i) {
      LoadingMgr::Instance()->Show();
      shown.insert(picture.GetTexture());
    }
    // Equality works both ways: no picture of the other language appeared, and none of this
    // language's was left out.
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(PopupTest, ACountdownBelongsToTheShowThatStartedIt) {
  int closings = 0;
  // The callback of the first box opens a second one with a countdown of its own, and only the
  // second counts its closing.
  ShowCountdown(Do([&] { ShowCountdown(Do([&] { ++closings; })); }));
  EXPECT_TRUE(screen::Shows("OneButtonMgr/'Closes in 3s'")) << "the countdown takes the body's place";
  Tap("OneButtonMgr/OK");
  // The new box must get its full three seconds: it is open after 2.8 and closed after 3.3. Had it
  // inherited the first countdown, it would have closed sooner, by the time already spent.
  Wait(2.8);
  EXPECT_TRUE(BoxIsOpen());
  Wait(0.5);
  EXPECT_EQ(closings, 1) << "the countdown begun by the callback ran out";

  ShowCountdown({});
  // The notice takes over the box while a countdown is running. Five seconds outlast that
  // countdown, so an open box shows that it was dropped.
  ShowNotice(kAnyText);
  Wait(5);
  EXPECT_TRUE(BoxIsOpen());
}

TEST_F(PopupTest, AKindWithoutAPictureShowsNothingOfTheLastOne) {
  ShowCountdown({});
  EXPECT_TRUE(screen::Shows("OneButtonMgr/'1.5A'"));
  // The same box is filled again with a kind that has no picture, and the amount of the earlier
  // reward must disappear with it.
  ShowCountdown({}, ItemType::Gacha);
  EXPECT_FALSE(screen::Shows("OneButtonMgr/'1.5A'"));

  // With nothing to show for this kind, the tooltip must stay shut rather than open with old
  // contents.
  ToolTipMgr::Instance()->Show({0, 100, 0}, ItemType::Exp, 0);
  EXPECT_FALSE(ToolTipMgr::Instance()->isOpen);
  ToolTipMgr::Instance()->Show({0, -100, 0}, ItemType::Goods, 2);
  // Asked for at (0, -100), the window lands 120 to the left and 120 higher.
  EXPECT_EQ(screen::Find("ToolTipMgr/Window")->Owner().position, glm::vec3(-120, 20, 0));
}

TEST_F(PopupTest, TheTourCatchesWhatAPlayerWouldFrownAt) {
  // Each element but one pair carries a single fault: Raw and On top are only 4 apart, so the
  // second is reported as overlapping. Under and Over are 20 apart and give one report each, as
  // one is covered and the other does the covering.
  Service<Markup>().AddFile("layouts/Faulty.xml",
                            R"(<library><template path="Faulty"><dialog over="system" hidden="false">
      <label name="Long" style="body" width="60" text="Far too long for its box"/>
      <label name="Raw" style="body" y="60" text="Stage {0}"/> <label style="body" y="64" text="On top"/>
      <sprite name="Icon"/>
      <text-button name="Under" y="-100"/> <text-button name="Over" x="20" y="-100"/> <text-button name="Away" x="700"/>
    </dialog></template></library>)");
  // The sprite is set from code after the layout has been built, so the missing name is met at run
  // time.
  Service<Runtime>()
      .Instantiate("Faulty", &Service<Runtime>().KeptRoot())
      ->FindNamed("Icon")
      ->Get<Sprite>()
      .SetSprite("Nope");
  Wait(1);

  using testing::ContainsRegex;
  // The match is complete but ignores order: these seven reports and no others.
  EXPECT_THAT(screen::Faults(), testing::UnorderedElementsAre(
                                    ContainsRegex("Long.*overflows"), ContainsRegex("Raw.*placeholder"),
                                    ContainsRegex("On top.*overlaps"), ContainsRegex("Icon lacks the sprite"),
                                    ContainsRegex("Under is covered by.*Over"),
                                    ContainsRegex("Over lies on the control.*Under"), ContainsRegex("Away is off")));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

// A card lifted above the shade, with a picture, a line about it and its Enter button, and a pointer beside it.
TEST_F(PopupTest, TheTourSeesAPointerThatDoesNotPointWhereToTap) {
  Service<Markup>().AddFile("layouts/Pointing.xml",
                            R"(<library><template path="Pointing"><dialog over="system" width="800" height="480"
                                                                      hidden="false">
      <sprite name="Card" sprite="Card" size="380 240">
        <sprite sprite="Item2" x="-120" y="40" size="96"/>
        <label style="body" x="50" y="40" width="200" text="A short ride"/>
        <text-button name="Enter" y="-70" text="Enter"/>
      </sprite>
      <area name="Fingertip"><sprite sprite="Ring" size="32"/><sprite sprite="IconHand" x="7" y="-35" size="80"/></area>
    </dialog></template></library>)");
  Object& dialog = *Service<Runtime>().Instantiate("Pointing", &Service<Runtime>().KeptRoot());
  Object& card = *dialog.FindNamed("Card");
  Object& pointer = *dialog.FindNamed("Fingertip");
  // Raises the card as a tutorial would, which makes it the thing that the pointer is expected to
  // indicate.
  Service<Canvas>().Lift(&card, 1);
  Wait(1);

  const Rect face = card.Get<Widget>().CanvasBounds();
  // The canvas point that the pointer would mark if its position were zero. Subtracting it from a
  // wanted tip gives the position to set.
  const glm::vec2 origin = glm::vec2(pointer.Get<Widget>().CanvasBounds().Centre()) - glm::vec2(pointer.position);
  const Rect enter = card.FindNamed("Enter")->Get<Widget>().CanvasBounds();
  // The cases in turn: just inside the card's corner, on its line of text, outside the card, on
  // the Enter button away from its middle, and on the picture. An empty fault means that the tour
  // must accept the place.
  const struct {
    glm::vec2 tip;
    std::string fault;
  } kCases[] = {
      {face.max - 10.0f, "points at the edge of .*Card"},
      {face.Centre() + glm::vec2(50, 40), "points at the words \"A short ride\""},
      {face.max + 40.0f, "points at none of .*Card"},
      {{enter.Centre().x + 70, enter.Centre().y}, ""},
      {face.Centre() + glm::vec2(-120, 40), ""},
  };
  for (const auto& [tip, fault] : kCases) {
    pointer.SetPosition({tip - origin, 0});
    std::vector<std::string> pointing;
    // Keeps only the complaints about the pointer, so other remarks about this makeshift layout do
    // not disturb the comparison.
    std::ranges::copy_if(screen::Faults(), std::back_inserter(pointing),
                         [](const std::string& line) { return line.starts_with("the pointer"); });
    if (fault.empty()) {
      EXPECT_THAT(pointing, testing::IsEmpty()) << tip.x << ", " << tip.y;
    } else {
      EXPECT_THAT(pointing, testing::ElementsAre(testing::ContainsRegex(fault))) << tip.x << ", " << tip.y;
    }
  }
  // Ends the lift, so the canvas no longer holds on to a card of this test.
  Service<Canvas>().Lift(nullptr, 0);
}

// Drawn: a faint note, a word under a picture, a word under a veil, a caption that keeps its outline, and a word with
// glitter behind it that shows around its letters.
TEST_F(PopupTest, TheTourSeesInThePictureWhatAPlayerCannotRead) {
  Service<Markup>().AddFile(
      "layouts/Unreadable.xml",
      R"(<library><template path="Unreadable"><dialog over="system" width="800" height="480" hidden="false">
      <label name="Faint" style="body" color="#3a4a78" y="120" text="Hardly there"/>
      <label name="Hidden" style="body" y="60" text="Under a coin"/> <sprite sprite="Item2" x="-10" y="60" size="40"/>
      <label name="Veiled" style="body" y="0" text="Already claimed"/>
      <sprite sprite="Rounded" y="0" size="300 48" color="#1a2142b4"/>
      <text-button name="Clear" y="-100" caption="" text="Plain to see"/>
      <sparks effect="Glitter" x="-180" y="-170" scale="100"/>
      <label name="Twinkling" style="body" x="-250" y="-180" text="Twinkle"/>
    </dialog></template></library>)");
  Service<Runtime>().Instantiate("Unreadable", &Service<Runtime>().KeptRoot());
  Wait(1);

  std::vector<std::string> faults;
  // Look judges the drawn picture, where screen::Faults above reads the layout. It gets the test
  // itself to work with and puts its complaints into the list.
  sight::Look(*this, faults);
  using testing::ContainsRegex;
  // Five words are drawn and three are reported. The veiled word and the outlined caption must
  // pass, although one has a panel over it and the other stands on a button.
  EXPECT_THAT(faults, testing::UnorderedElementsAre(ContainsRegex("Faint \"Hardly there\" reads faintly"),
                                                    ContainsRegex("Hidden \"Under a coin\" has letters under"),
                                                    ContainsRegex("Twinkling \"Twinkle\" has particles on or beside")));
}

// Drawn: two unlike buttons too close for a finger to choose between, and two cells of a row at their grid's gutter.
TEST_F(PopupTest, TheTourSeesControlsCrowdedTogether) {
  Service<Markup>().AddFile(
      "layouts/Crowded.xml",
      R"(<library><template path="Crowded"><dialog over="system" width="800" height="480" hidden="false">
      <text-button name="Wide" x="-60" y="-100"/> <text-button name="Narrow" x="88" y="-100" width="88"/>
      <text-button name="Cell0" x="-102" y="100"/> <text-button name="Cell1" x="102" y="100"/>
    </dialog></template></library>)");
  Service<Runtime>().Instantiate("Crowded", &Service<Runtime>().KeptRoot());
  Wait(1);

  std::vector<std::string> faults;
  sight::Look(*this, faults);
  // Narrow is 88 wide around 88, so its left edge is at 44, close to Wide. The single entry also
  // proves that the two cells, 204 apart from middle to middle, are accepted. The distance is
  // matched as any number, so a small change in the drawing does not break the test.
  EXPECT_THAT(faults, testing::ElementsAre(testing::ContainsRegex("Narrow is drawn [0-9]+ from the control .*Wide")));
}

}  // namespace
}  // namespace tenfold
