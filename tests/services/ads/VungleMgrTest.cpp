/*
 * Runs the rewarded video on a host whose clock the tests move by hand, so long viewing times pass
 * without real waiting. The fixture puts the managers and the two boxes under one object; tests
 * then set up the ads, request a video and look at the reward count, the boxes and the video.
 * Modes, host flags and a replaced video service are put in place before the ads are set up.
 */
#include "services/ads/VungleMgr.h"

#include "common/Settings.h"
#include "core/base/PopupMgr.h"
#include "core/device/ConfigMgr.h"
#include "core/popups/OneButtonMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/outside/OutsideFixture.h"
#include "host/platform/ResourceStore.h"
#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

class RewardedVideo : public OutsideFixture {
 protected:
  RewardedVideo() {
    Service<ResourceStore>().Provide("Config", ConfigMgr::MakeConfig(settings_, ""));
    Object& managers = runtime.KeptRoot().AddChild("Managers");
    managers.Add<PopupMgr>();
    managers.Add<CSVMgr>();
    managers.Add<ConfigMgr>().LoadConfig();
    ads_ = &managers.Add<VungleMgr>();
    Build(Service<Markup>().Document("layouts/kept/boxes/Busy.xml"), managers);
    Build(Service<Markup>().Document("layouts/kept/boxes/Message.xml"), managers);
  }

  void SetUpAndLoad() {
    ads_->SetVungle();
    Frames(3);
  }
  void Request() {
    ads_->ShowAD({this, [this] { ++rewards_; }});
  }
  static bool Busy() { return WaitingMgr::Instance()->isOpen; }
  static bool BoxIsOpen() { return OneButtonMgr::Instance()->isOpen; }

  // Declared before the member initialised from it. Both are ready before the constructor's body
  // runs, which builds the config from these settings.
  Settings settings_ = Settings::Load(ExecutableFolder() / "config/settings.json");
  Provided<Settings> provided_settings_{settings_};
  Ref<VungleMgr> ads_;
  int rewards_ = 0;
};

TEST_F(RewardedVideo, PaysOnlyForMoreThanTheMinimumViewingTime) {
  SetUpAndLoad();
  // The count is never reset between rounds, so the one paying round has to come last. Exactly 30
  // seconds must still pay nothing.
  for (const auto& [seconds, rewards] : {std::pair{1.0f, 0}, {30.0f, 0}, {30.5f, 1}}) {
    Request();
    // Moves the clock without running a frame. The zero-length frame below then handles Back after
    // exactly this much viewing.
    clock.Advance(seconds);
    EXPECT_TRUE(Busy());
    runtime.Post({InputEvent::Kind::Back});
    host.RunFrame(0);
    EXPECT_EQ(rewards_, rewards) << seconds;
    EXPECT_FALSE(Busy());
    Frames(2);
  }
}

TEST_F(RewardedVideo, EndsByItselfWithTheRewardAndWaitsWhileThePlayerIsAway) {
  SetUpAndLoad();
  // With game time three times as fast, the 30 seconds waited below would count as 90 and pay too
  // early if the video followed the scaled clock.
  runtime.Clock().SetScale(3);
  Request();
  Post(InputEvent::Kind::FocusLost);
  Wait(40);
  Post(InputEvent::Kind::FocusGained);
  Wait(30);
  EXPECT_EQ(rewards_, 0);
  Wait(5);
  EXPECT_EQ(rewards_, 1);
  EXPECT_FALSE(IsShown("Video"));
}

TEST_F(RewardedVideo, SaysSoWhenNothingIsLoaded) {
  // Leaves out the frames that SetUpAndLoad runs, so the request comes before a video is ready.
  ads_->SetVungle();
  Request();
  EXPECT_TRUE(BoxIsOpen());
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(IsShown("Video"));
}

TEST_F(RewardedVideo, ATestModeShowsABoxInPlaceOfTheReward) {
  ads_->vungleMode = VungleMgr::VungleMode::TestLog;
  SetUpAndLoad();
  Request();
  // Past the 30 seconds that would otherwise earn the reward, so its absence is due to the mode.
  Wait(31);
  TapOn("Video", "Close");
  EXPECT_TRUE(BoxIsOpen());
  EXPECT_EQ(rewards_, 0);
}

TEST_F(RewardedVideo, TheTestIdsComeFromTheSettings) {
  struct Recorder final : VideoService {
    void Subscribe(VideoEvents given) override { events = std::move(given); }
    void Initialise(const std::string& id) override { app = id; }
    void Load(const std::string& id) override { placement = id; }
    bool IsAvailable(const std::string&) const override { return false; }
    void LogErrorsOnly() override {}
    void Play(const std::string&) override {}
    void Pause() override {}
    void Resume() override {}

    VideoEvents events;
    std::string app, placement;
  };
  // Holds the replaced service until the test ends, so it is not destroyed while the fixture is
  // still in use.
  const auto own = std::exchange(outside_->video, std::make_unique<Recorder>());
  Recorder& service = static_cast<Recorder&>(*outside_->video);
  settings_.ads.testAppId = "some app";
  settings_.ads.testPlacementId = "some placement";
  ads_->vungleMode = VungleMgr::VungleMode::Test;
  ads_->SetVungle();
  // Fires the event by hand, as the recorder never does. SetVungle has to come first, since it
  // hands over the handlers.
  service.events.initialised();
  EXPECT_EQ(service.app, "some app");
  EXPECT_EQ(service.placement, "some placement");
}

TEST_F(RewardedVideo, TheDevelopmentHostPaysAtOnce) {
  outside_->developmentHost = true;
  SetUpAndLoad();
  Request();
  EXPECT_EQ(rewards_, 1);
  EXPECT_FALSE(Busy());
}

}  // namespace
}  // namespace tenfold
