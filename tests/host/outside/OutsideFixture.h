#pragma once

#include <gtest/gtest.h>

#include "host/ScratchFolder.h"
#include "host/outside/LocalOutside.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Device.h"
#include "host/platform/Files.h"
#include "host/platform/Localization.h"
#include "host/platform/Log.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Markup.h"
#include "host/ui/Canvas.h"
#include "host/ui/Fonts.h"

namespace tenfold {

// The local stand-ins on a running host with the real layouts. It fails its test on any logged error.
class OutsideFixture : public testing::Test, public Tracked {
 protected:
  ~OutsideFixture() override { EXPECT_EQ(log_.Errors(), std::vector<std::string>()); }

  void RunFrames(int count, float seconds_each = 0.25f) {
    while (count-- > 0) {
      wall_clock_.Advance(seconds_each);
      runtime_.RunFrame(seconds_each);
    }
  }

  void Send(InputEvent event) {
    runtime_.Post(std::move(event));
    RunFrames(1, 0);
  }

  Object* Find(std::string_view name) { return runtime_.KeptRoot().FindNamed(name); }

  void Tap(std::string_view card, std::string_view button) {
    ASSERT_TRUE(Find(card)) << card;
    const glm::vec2 point = Find(card)->FindNamed(button)->WorldPosition();
    Send({InputEvent::Kind::PointerDown, point});
    Send({InputEvent::Kind::PointerUp, point});
  }

  LogCapture log_;
  const std::filesystem::path content_ = ExecutableFolder() / "content";
  ScratchFolder folder_;
  DataFolder data_{folder_.Path()};
  ManualClock wall_clock_{1'800'000'000};
  RecordingDevice device_;
  Localization texts_;
  Fonts fonts_;
  Pictures pictures_{content_ / "art"};
  Provided<WallClock> provided_clock_{wall_clock_};
  Provided<Device> provided_device_{device_};
  Provided<Localization> provided_texts_{texts_};
  Provided<Fonts> provided_fonts_{fonts_};
  Provided<Pictures> provided_pictures_{pictures_};
  std::unique_ptr<Outside> outside_ = MakeLocalOutside(data_, device_.Id());
  Markup markup_{content_};
  Runtime runtime_{markup_};
  Canvas canvas_{runtime_, {}};
};

}  // namespace tenfold
