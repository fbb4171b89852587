/*
 * Builds the prologue panel from markup on a bare host, once with the test-mode hiding on and once
 * with it off, and compares what is on show right after loading with what is on show after the
 * waits.
 */
#include <fmt/format.h>

#include "host/ui/Label.h"
#include "support/TestHost.h"

namespace tenfold {
namespace {

using PrologueOnItsOwn = TestHost;

// Loaded without the game around it: no system controller, no sheets, no player.
TEST_F(PrologueOnItsOwn, OffersTheSkipShowsTextIdsAndStaysOnItsLastPicture) {
  for (const bool hide : {false, true}) {
    std::string pictures;
    for (int i = 0; i < 6; ++i) {
      pictures +=
          fmt::format(R"(<object name="Picture{}" class="ProloguePicture" bind="_Elements" showTime="0.2"/>)", i);
    }
    Load(fmt::format(R"(<panel class="PrologueMgr" hideSkipInTestMode="{0}">{1}
                          <object class="PrologueTextMgr" hideTextInTestMode="{0}">
                            <label name="Caption" bind="_Label"/>
                            <object class="PrologueCaption" bind="_Elements" key="2610" fadeIn="0.1" hold="1"/>
                          </object>
                          <button name="Skip" bind="_SkipButton"/>
                        </panel>)",
                     hide, pictures));
    EXPECT_EQ(Named("Skip").IsShown(), !hide) << hide;
    EXPECT_FALSE(Named("Picture0").IsShown());

    // Half a second is past the caption's 0.1 fade-in and within its hold of 1. With no sheet to
    // look the key up in, the caption shows the key itself, 2610.
    Wait(0.5);
    EXPECT_EQ(Named("Caption").Get<Label>().Text(), hide ? "" : "2610");
    Wait(3);
    EXPECT_TRUE(Named("Skip").IsShown());
    EXPECT_FALSE(Named("Picture5").IsShown());
    EXPECT_EQ(runtime.SceneName(), "Test");
  }
}

}  // namespace
}  // namespace tenfold
