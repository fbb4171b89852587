/*
 * Drives widgets through a test host: each test loads a scrap of markup, finds its objects by
 * name, sends taps, drags or text, and lets time pass before it looks at the result. Canvas places
 * count from the middle of the screen with y upwards, which is how the tap and drag points are
 * chosen. Changes that take time, such as springing back or a tween, need a Wait or some Frames
 * between cause and check.
 */
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "host/ui/Animator.h"
#include "host/ui/Canvas.h"
#include "host/ui/DropDown.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Sprite.h"
#include "host/ui/TextField.h"
#include "host/ui/Tween.h"
#include "support/TestHost.h"

namespace tenfold {
namespace {

class WidgetTest : public TestHost {
 protected:
  /// An action that counts its calls.
  Action Counting(int& calls) {
    // The counter is held by reference, so it must outlive the last call of the action.
    return {&runtime.KeptRoot(), [&calls] { ++calls; }};
  }
};

// Three buttons cover the same spot. The first tap should reach B, which comes later in the markup
// than A at the same depth; the second should reach A, because its panel was shown last.
TEST_F(WidgetTest, ATapGoesToWhatLiesOnTopAndTheLaterShownOfEqualDepthsIsOnTop) {
  Load(R"(<panel name="First" depth="5"><button name="A" size="100"/></panel>
          <panel depth="5"><button name="B" size="100"/></panel>
          <panel depth="1"><button size="100"/></panel>)");
  int a = 0;
  int b = 0;
  Named("A").Get<Widget>().onTap = Counting(a);
  Named("B").Get<Widget>().onTap = Counting(b);
  Tap({0, 0});
  Named("First").SetShown(false);
  Named("First").SetShown(true);
  Tap({0, 0});
  // A drag that starts on a button and ends off it must not count as a tap.
  Drag({0, 0}, {300, 0});
  // A is on top but can't be used. The tap must not fall through to B, so both counts stay at 1.
  Named("A").Get<Button>().SetUsable(false);
  Tap({0, 0});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST_F(WidgetTest, AScrollViewDragsInsteadOfTappingSpringsBackAndStopsUnderABox) {
  // Row is 2000 high about y = -900, so it reaches from 100 down to -1900 and its top meets the
  // top of the view, which is 200 high.
  Load(R"(<scroll name="View" size="200 200"><button name="Row" y="-900" size="200 2000"/></scroll>
          <panel name="Box" depth="9" size="1280 720" blocks="true" hidden="true"/>)");
  int taps = 0;
  Named("Row").Get<Widget>().onTap = Counting(taps);
  // A reference, so the checks below read the place as it is at that moment.
  const glm::vec3& position = Named("View").position;

  // The content already stands at its top, so pulling it down by 180 goes past its end and the
  // view has to spring back to 0.
  Drag({0, 90}, {0, -90});
  EXPECT_LT(position.y, 0);
  Wait(2);
  EXPECT_EQ(position.y, 0);

  Drag({0, -90}, {0, 90});
  Frames(3);
  // The drag itself covers 180, so a place beyond 200 can be reached just by gliding after the
  // release.
  EXPECT_GT(position.y, 200) << "it glides on";
  Named("Box").SetShown(true);
  // The glide must end at once when a blocking box covers the view; a second later the place is
  // still exactly this one.
  const float covered = position.y;
  Wait(1);
  EXPECT_EQ(position.y, covered);
  // Both drags began on Row, which is a button, and neither may reach its tap action.
  EXPECT_EQ(taps, 0);
}

TEST_F(WidgetTest, AScrollViewTellsHowMuchOfItsContentLiesBeforeAndAfterTheView) {
  Load(R"(<scroll name="Long" size="200 200"><area y="-900" size="200 2000"/></scroll>
          <scroll name="Short" size="200 200"><area size="200 120"/></scroll>)");
  ScrollView& view = Named("Long").Get<ScrollView>();
  // Content of 2000 in a view of 200 leaves 1800 hidden after it. Each shift moves that much from
  // the second number to the first, so the two keep adding up to 1800.
  EXPECT_EQ(view.Hidden(), std::pair(0.0f, 1800.0f));
  view.Shift({0, 500});
  EXPECT_EQ(view.Hidden(), std::pair(500.0f, 1300.0f));
  view.Shift({0, 1300});
  EXPECT_EQ(view.Hidden(), std::pair(1800.0f, 0.0f));
  EXPECT_EQ(Named("Short").Get<ScrollView>().Hidden(), std::pair(0.0f, 0.0f)) << "content that fits hides nothing";
}

TEST_F(WidgetTest, AScrollViewRevealsAnEntryAtItsEdgeAndLeavesOneInViewAlone) {
  // The view reaches from 100 to -100 and Cut from -80 to -140, so 40 more must come in at the
  // bottom. Far lengthens the content: without it, 40 would also be the end of the scrolling and
  // would not prove that the least way was taken.
  Load(R"(<scroll name="View" size="200 200">
            <area name="Top" y="60" size="200 60"/><area name="Cut" y="-110" size="200 60"/>
            <area name="Far" y="-400" size="200 60"/>
          </scroll>)");
  auto& view = Named("View").Get<ScrollView>();
  // An entry is in view as a whole when clipping it to the view leaves it unchanged.
  const auto shows = [&](std::string_view name) {
    const Rect entry = Named(name).Get<Widget>().CanvasBounds();
    return entry.Intersection(view.CanvasBounds()) == entry;
  };
  ASSERT_FALSE(shows("Cut"));
  view.Reveal(Named("Cut").Get<Widget>());
  Wait(1);
  EXPECT_TRUE(shows("Cut"));
  EXPECT_NEAR(Named("View").position.y, 40, 0.5f) << "the least way";
  // Cut is fully in view by now, so asking again must leave the place at 40.
  view.Reveal(Named("Cut").Get<Widget>());
  Wait(1);
  EXPECT_NEAR(Named("View").position.y, 40, 0.5f);
  // At 40 Top reaches from 130 to 70 and sticks out above. Bringing it back pushes Cut over the
  // lower edge again, because the two don't fit together.
  view.Reveal(Named("Top").Get<Widget>());
  Wait(1);
  EXPECT_TRUE(shows("Top"));
  EXPECT_FALSE(shows("Cut"));
}

/// The screen's own pictures as arranging the whole screen finds them: each sprite on a layer, not pinned to the world.
std::vector<std::tuple<float, float, float, float, float, float, float, float, float, float>> ArrangedPictures() {
  std::vector<std::tuple<float, float, float, float, float, float, float, float, float, float>> pictures;
  for (const PlacedWidget& placed : Service<Canvas>().Arrange()) {
    if (!placed.widget->AsSprite() || !placed.layer || placed.pinned) continue;
    const Rect bounds = placed.Bounds();
    pictures.emplace_back(bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y, placed.clip.min.x, placed.clip.min.y,
                          placed.clip.max.x, placed.clip.max.y, placed.opacity, placed.widget->color.a);
  }
  // Sorted because the two ways of finding pictures may list them in different orders. Stacking
  // order is therefore not part of the comparison.
  std::ranges::sort(pictures);
  return pictures;
}

// The same pictures as the canvas keeps them between changes. The ten values must stand in the
// same order as in ArrangedPictures, or the two lists could not be compared.
std::vector<std::tuple<float, float, float, float, float, float, float, float, float, float>> LaidPictures() {
  std::vector<std::tuple<float, float, float, float, float, float, float, float, float, float>> pictures;
  for (const LayerSprite& sprite : Service<Canvas>().LayerSprites()) {
    // The canvas may hold entries that aren't drawn; these have no counterpart in the other list.
    if (!sprite.drawn) continue;
    pictures.emplace_back(sprite.bounds.min.x, sprite.bounds.min.y, sprite.bounds.max.x, sprite.bounds.max.y,
                          sprite.clip.min.x, sprite.clip.min.y, sprite.clip.max.x, sprite.clip.max.y, sprite.opacity,
                          sprite.alpha);
  }
  std::ranges::sort(pictures);
  return pictures;
}

// The canvas keeps what it found of them from one time to the next and works out again only what was changed: after
// each way there is to change a picture or what holds it, it finds what arranging the whole screen finds.
TEST_F(WidgetTest, TheScreensOwnPicturesFollowEveryChangeToThemOrToWhatHoldsThem) {
  Load(R"(<object name="Holder">
            <panel name="Bar" depth="3" size="600 100">
              <object name="Row" x="-100">
                <sprite name="Icon" sprite="White" size="40"/>
                <button name="Key" x="80" size="60"/>
                <object name="Hidden" hidden="true"><sprite sprite="White" size="20"/></object>
              </object>
              <scroll name="List" x="150" size="200 80"><sprite sprite="White" size="180 60" y="-50"/></scroll>
            </panel>
          </object>
          <panel name="Box" depth="9" hidden="true"><sprite sprite="White" size="300"/></panel>
          <object name="Loose" x="-400"><sprite sprite="White" size="30"/></object>)");
  Canvas& canvas = Service<Canvas>();
  const auto widget = [&](std::string_view name) -> Widget& { return Named(name).Get<Widget>(); };
  // The changes build on one another and run in this order: the row must hide before it can show
  // again, the key must be pressed before it is let go, and nothing may ask for the icon once it
  // is destroyed.
  const struct {
    const char* change;
    std::function<void()> make;
  } kChanges[] = {
      {"the row moves",
       [&] {
         Named("Row").SetPosition({-90, 5, 0});
       }},
      {"the bar grows",
       [&] {
         Named("Bar").SetScale({1.2f, 1.2f, 1});
       }},
      {"the row turns",
       [&] {
         Named("Row").SetAngles({0, 0, 10});
       }},
      {"what holds the bar moves",
       [&] {
         Named("Holder").SetPosition({0, -200, 0});
       }},
      {"a hidden part shows", [&] { Named("Hidden").SetShown(true); }},
      {"the row hides", [&] { Named("Row").SetShown(false); }},
      {"the row shows again", [&] { Named("Row").SetShown(true); }},
      {"the bar fades", [&] { widget("Bar").SetOpacity(0.5f); }},
      {"the icon goes clear",
       [&] {
         widget("Icon").SetColor({1, 1, 1, 0});
       }},
      {"the icon grows",
       [&] {
         widget("Icon").SetSize({50, 70});
       }},
      {"the icon hangs from its top",
       [&] {
         widget("Icon").SetPivot({0.5f, 1});
       }},
      {"the key is pressed", [&] { Post(InputEvent::Kind::PointerDown, widget("Key").CanvasBounds().Centre()); }},
      {"the key is let go", [&] { Post(InputEvent::Kind::PointerUp, widget("Key").CanvasBounds().Centre()); }},
      {"the list scrolls",
       [&] {
         Named("List").Get<ScrollView>().Shift({0, 30});
       }},
      {"the key is switched off", [&] { widget("Key").SetEnabled(false); }},
      {"a box opens", [&] { Named("Box").SetShown(true); }},
      {"the loose sprite is lifted", [&] { canvas.Lift(&Named("Loose"), 5); }},
      {"it moves into the bar", [&] { Named("Loose").SetParent(Named("Row")); }},
      {"the row takes a new sprite",
       [&] {
         Named("Row").AddChild("New").Add<Sprite>().SetSize({10, 10});
       }},
      {"the icon is destroyed", [&] { Named("Icon").Destroy(); }},
      {"the box closes", [&] { Named("Box").SetShown(false); }},
  };
  // The two lists must agree before the first change, or a later difference could not be laid at
  // that change's door.
  ASSERT_EQ(LaidPictures(), ArrangedPictures());
  for (const auto& [change, make] : kChanges) {
    const auto before = ArrangedPictures();
    const std::uint64_t changes = canvas.LayerSpritesChanges();
    make();
    // Compared before a frame has run, so what the canvas keeps must already be up to date when it
    // is asked.
    EXPECT_EQ(LaidPictures(), ArrangedPictures()) << "after " << change;
    // The counter must move exactly when the pictures differ. A step that alters nothing visible
    // must leave it alone, and one that does must not go uncounted.
    EXPECT_EQ(canvas.LayerSpritesChanges() != changes, ArrangedPictures() != before) << "after " << change;
    // Some changes may take effect only as a frame runs, so the lists are compared once more after
    // one.
    Frames();
    EXPECT_EQ(LaidPictures(), ArrangedPictures()) << "a frame after " << change;
  }
}

TEST_F(WidgetTest, ATweenReportsOnceOnALaterFrameAndPausesWhileHidden) {
  Load(R"(<area name="A"><tween of="x" to="100" duration="1" ease="linear"/></area>)");
  Tween& tween = Named("A").Get<Tween>();
  int ends = 0;
  tween.onFinished.Add(Counting(ends));
  // The game clock stands still for the whole test, so the tween has to run on real time.
  GameClock().SetScale(0);

  // A tween that hasn't been started has no time left.
  EXPECT_EQ(tween.SecondsLeft(), 0);
  tween.PlayForward();
  Wait(0.5f);
  EXPECT_NEAR(tween.SecondsLeft(), 0.5, 0.01);
  // Hidden half way, at x = 50. Five seconds are far more than the half second left, so the tween
  // would reach 100 if it didn't pause.
  Named("A").SetShown(false);
  Wait(5);
  EXPECT_NEAR(Named("A").position.x, 50, 0.01);
  Named("A").SetShown(true);
  Wait(1);
  EXPECT_EQ(ends, 1);

  // Turned back and forward again within one frame, the tween is at its end at once. The report
  // still waits for a later frame, so the count is 1 right after the call and 2 after the wait.
  tween.PlayReverse();
  EXPECT_NEAR(tween.SecondsLeft(), 1, 0.01);
  tween.PlayForward();
  EXPECT_EQ(ends, 1);
  Wait(1);
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(tween.IsForward());
  EXPECT_EQ(Named("A").position.x, 100);
}

TEST_F(WidgetTest, ATweenCountsWhatIsLeftOfItsDelayInTheTimeItHasLeft) {
  Load(R"(<area name="A"><tween of="opacity" to="0" delay="0.5" duration="1" ease="linear"/></area>)");
  Tween& tween = Named("A").Get<Tween>();
  // Delay and duration make 1.5 seconds together: 1.25 are left after 0.25 seconds and 0.5 after
  // one second, when the delay has long passed.
  tween.Restart();
  Wait(0.25f);
  EXPECT_NEAR(tween.SecondsLeft(), 1.25, 0.05);
  Wait(0.75f);
  EXPECT_NEAR(tween.SecondsLeft(), 0.5, 0.05);
  Wait(1);
  EXPECT_EQ(tween.SecondsLeft(), 0);
}

TEST_F(WidgetTest, AnAnimatorFollowsItsParametersWithinTheFrameAndRestartsWhenShown) {
  Load(R"(<area name="A"><area name="Star"/><animator>
      <state name="Intro" next="Rest"><track target="Star" of="x" keys="0: 0; 1: 80"/></state>
      <state name="Rest"/> <state name="Third"><track target="Star" of="x" keys="0: 3"/></state>
      <transition to="Third" when="Go stars=3"/></animator></area>)");
  Animator& animator = Named("A").Get<Animator>();
  // Set before stars is 3, so the transition can't fire yet. The trigger must stay set while Intro
  // runs out and Rest begins.
  animator.SetTrigger("Go");
  Wait(1.1f);
  EXPECT_EQ(animator.StateName(), "Rest");
  // Rest has no track, so Star stays where Intro's last key left it.
  EXPECT_EQ(Named("Star").position.x, 80);

  // Now both conditions hold, and Third must have placed Star by the end of the same frame.
  animator.SetInt("stars", 3);
  Frames();
  EXPECT_EQ(Named("Star").position.x, 3);
  Named("A").SetShown(false);
  Named("A").SetShown(true);
  Frames();
  EXPECT_EQ(animator.StateName(), "Intro");
}

TEST_F(WidgetTest, TextWrapsThenShrinksThenOverflows) {
  Load(R"(<label name="L" font="24" size="200 60"/>)");
  Label& label = Named("L").Get<Label>();
  const auto set = [&label](const char* text) {
    label.SetText(text);
    return label.Layout();
  };
  // Tried in turn: this text fits at the full 24 once it is wrapped, the longer one below has to
  // shrink as well, and 200 letters without a space overflow even so.
  EXPECT_EQ(set("Ten stages on, 열 개의 관문").size.y, 24);
  EXPECT_GT(label.Layout().extent.Size().y, 48);
  EXPECT_LT(set("A road of ten stages, and at the end of it a boss").size.y, 24);
  EXPECT_FALSE(label.Layout().overflows);
  EXPECT_LE(label.Layout().extent.Size().x, 200);
  EXPECT_TRUE(set(std::string(200, 'W').c_str()).overflows);
}

TEST_F(WidgetTest, AFieldTakesWholeLettersUpToItsLimitWhileItHasTheFocus) {
  Load(R"(<text-field name="F" limit="4"/>)");
  const auto type = [this](const char* text) {
    runtime.Post({.kind = InputEvent::Kind::Text, .text = text});
    Frames();
  };
  // Nothing has the focus yet, so these letters must go nowhere.
  type("lost");
  Tap({0, 0});
  EXPECT_TRUE(device.textInput);
  // The line break is dropped, which leaves five letters for a limit of four, so the last is cut
  // off. Erase then takes one whole letter, although each Korean one is several bytes long.
  type("{\n'용사님");
  Post(InputEvent::Kind::Erase);
  EXPECT_EQ(Named("F").Get<TextField>().Text(), "{'용");
  // A tap beside the field takes the focus away, and the device's text input must close with it.
  Tap({600, 300});
  EXPECT_FALSE(device.textInput);
}

TEST_F(WidgetTest, SlidersAndDropDownsReportEverySetting) {
  Load(R"(<slider name="S" y="200" value="0.5"/><drop-down name="D"/>)");
  Slider& slider = Named("S").Get<Slider>();
  DropDown& dropDown = Named("D").Get<DropDown>();
  int changes = 0;
  slider.onChange = dropDown.onChange = Counting(changes);
  // The slider already stands at 0.5, and setting the same value again still counts as a report.
  slider.SetValue(0.5f);
  EXPECT_EQ(changes, 1);

  dropDown.choices = {"Level", "Grade"};
  Tap({0, 0});
  // The first tap opened the list; this one lands on its second choice.
  Tap({0, -104});
  EXPECT_EQ(dropDown.Value(), "Grade");
  EXPECT_EQ(changes, 2);

  // The pointer goes well beyond the slider's end, and the value stops at 1.
  Drag({0, 200}, {600, 200});
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(WidgetTest, ADropDownsChoicesStandOnOneCardBelowOrAboveIt) {
  Load(R"(<drop-down name="High" y="200"/><drop-down name="Low" y="-300"/>)");
  for (const std::string_view name : {"High", "Low"}) {
    SCOPED_TRACE(name);
    Named(name).Get<DropDown>().choices = {"Level", "Grade", "Stars"};
    Tap(Named(name).Get<Widget>().CanvasBounds().Centre());
    const Object& menu = Named("Menu");
    const Rect card = Ref(menu.FindNamed("List"))->Get<Widget>().CanvasBounds();
    // Starts from one choice and grows to cover each of them, so the card is measured against the
    // whole list.
    Rect choices = Ref(menu.FindNamed("Choice"))->Get<Widget>().CanvasBounds();
    for (const auto& child : menu.Children()) {
      if (child->name == "Choice") choices = choices.Union(child->Get<Widget>().CanvasBounds());
    }
    // Three choices must take up more than two and a half times the closed height, which rules out
    // entries lying on top of each other.
    EXPECT_GT(choices.Size().y, 2.5f * Named(name).Get<Widget>().CanvasBounds().Size().y);
    EXPECT_TRUE(card.Contains(choices.min) && card.Contains(choices.max));
    EXPECT_LT(card.Size().y, choices.Size().y + 20);
    // A tap away from the list, so that the next round begins without this menu.
    Tap({-600, 0});
  }
}

}  // namespace
}  // namespace tenfold
