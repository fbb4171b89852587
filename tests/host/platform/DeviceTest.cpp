/*
 * Checks how window pixels map to the canvas, and that audio answers the same questions with a
 * working driver and without one.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/platform/Log.h"
#include "host/platform/MixerAudio.h"
#include "host/platform/Viewport.h"

namespace tenfold {
namespace {

TEST(Viewport, LetterBoxesTheCanvas) {
  // At half scale the picture is 640 wide, which leaves bars of (1000 - 640) / 2 = 180 on each
  // side.
  const Viewport wide = Viewport::Within({1000, 360});
  EXPECT_EQ(wide.ToCanvas({180, 0}), glm::vec2(-640, 360));
  EXPECT_EQ(wide.ToCanvas({500, 180}), glm::vec2(0, 0));
  // Here the scale is 2 and the picture 1440 high, so the bars are 280 high and the bottom edge
  // lies at 1720.
  const Viewport tall = Viewport::Within({2560, 2000});
  EXPECT_EQ(tall.corner, glm::ivec2(0, 280));
  EXPECT_EQ(tall.ToCanvas({2560, 1720}), glm::vec2(640, -360));
}

TEST(Audio, PlaysTheBuiltSoundsAndReportsAMissingOneWithOrWithoutADevice) {
  for (const std::string driver : {"dummy", "no-such-driver"}) {
    // Must come before OpenAudio(), which is where the driver choice takes effect.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    const LogCapture log;
    const std::unique_ptr<Audio> audio = OpenAudio();
    for (const char* name :
         {"BGM0", "BGM2", "BGM1", "FX0", "FX133", "FX134", "FX135", "Voice389", "Voice391", "FX33"}) {
      audio->Play(name);
    }
    // Without a device the effect does not count as playing, while the music BGM1 does in both
    // cases.
    EXPECT_EQ(audio->IsPlaying("FX33"), driver == "dummy");
    audio->Stop("FX33");
    audio->Stop("BGM0");
    EXPECT_FALSE(audio->IsPlaying("FX33"));
    EXPECT_FALSE(audio->IsPlaying("BGM0"));
    EXPECT_TRUE(audio->IsPlaying("BGM1"));
    audio->Play("FX999");
    // The unknown sound is the only error in the log, so a driver that fails to open must not add
    // one.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"there is no sound \"FX999\""});
  }
}

}  // namespace
}  // namespace tenfold
