/*
 * Loads small pieces of UI markup into a test host, finds the widgets by name and checks what they
 * show. The toggle needs frames to run before its target's colour is read, whereas the debug text
 * and the stars are checked straight after the call.
 */
#include "common/Settings.h"
#include "core/widgets/DebugMgr.h"
#include "core/widgets/HeroCard.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "support/TestHost.h"

namespace tenfold {
namespace {

using SmallWidgetsTest = TestHost;

TEST_F(SmallWidgetsTest, AToggleTintsItsTargetEitherWayRound) {
  for (const bool inverse : {false, true}) {
    Load(fmt::format(R"(<toggle name="Switch" class="UIToggledColor" sprite="CheckBox" size="48" inverse="{}"
                                selectedColor="black"><label name="Caption" bind="target"/></toggle>)",
                     inverse));
    for (const bool on : {false, true}) {
      Named("Switch").Get<Toggle>().SetOn(on);
      Frames();
      // White is the untinted colour. With inverse false, switching on tints the caption; with
      // inverse true, switching off does.
      EXPECT_EQ(Named("Caption").Get<Label>().color == kWhite, on == inverse);
    }
  }
}

TEST_F(SmallWidgetsTest, TheDebugTextIsWrittenOnlyWhenSwitchedOn) {
  Settings settings;
  const Provided<Settings> provided{settings};
  for (const bool debug : {false, true}) {
    Load(fmt::format(R"(<panel class="DebugMgr" debug="{}"><label name="Text" bind="_Label"/></panel>)", debug));
    DebugMgr::Instance()->SetText("old", false);
    // True starts the text afresh, so "old" is lost; false adds a line below what is there.
    DebugMgr::Instance()->SetText("one", true);
    DebugMgr::Instance()->SetText("two", false);
    EXPECT_EQ(Named("Text").Get<Label>().Text(), debug ? "one\ntwo" : "");
  }
}

TEST_F(SmallWidgetsTest, StarsOfFixedStepsNarrowFromFourOn) {
  Load(R"(<sprite name="Stars" size="24"/>)");
  Sprite& stars = Named("Stars").Get<Sprite>();
  // Awakening n shows n + 1 stars: 3 x 18 = 54 at awakening 2, but 4 x 15 = 60 at 3.
  for (const auto& [awaken, width] : {std::pair(0, 18.0f), {2, 54.0f}, {3, 60.0f}, {5, 90.0f}}) {
    ShowStars(stars, awaken, {18, 15, 18});
    EXPECT_EQ(stars.SpriteName(), fmt::format("UI_Star{}", awaken + 1));
    EXPECT_EQ(stars.size, glm::vec2(width, 18)) << "awakening " << awaken;
  }
}

}  // namespace
}  // namespace tenfold
