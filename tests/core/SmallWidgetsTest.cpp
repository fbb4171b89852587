#include "common/Settings.h"
#include "core/widgets/DebugMgr.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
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
    DebugMgr::Instance()->SetText("one", true);
    DebugMgr::Instance()->SetText("two", false);
    EXPECT_EQ(Named("Text").Get<Label>().Text(), debug ? "one\ntwo" : "");
  }
}

}  // namespace
}  // namespace tenfold
