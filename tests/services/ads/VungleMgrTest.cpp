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
    resources_.Provide("Config", ConfigMgr::MakeConfig(settings_, ""));
    Object& managers = runtime_.KeptRoot().AddChild("Managers");
    managers.Add<PopupMgr>();
    managers.Add<CSVMgr>();
    managers.Add<ConfigMgr>().LoadConfig();
    ads_ = &managers.Add<VungleMgr>();
    Build(markup_.Document("layouts/kept/boxes/Busy.xml"), managers);
    Build(markup_.Document("layouts/kept/boxes/Message.xml"), managers);
  }

  void SetUpAndLoad() {
    ads_->SetVungle();
    RunFrames(3);
  }
  void Request() {
    ads_->ShowAD({this, [this] { ++rewards_; }});
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 4), 0.25f); }
  static bool Busy() { return WaitingMgr::Instance()->isOpen; }
  static bool BoxIsOpen() { return OneButtonMgr::Instance()->isOpen; }

  Settings settings_ = Settings::Load(ExecutableFolder() / "config/settings.json");
  ResourceStore resources_{content_};
  Provided<Settings> provided_settings_{settings_};
  Provided<ResourceStore> provided_resources_{resources_};
  Ref<VungleMgr> ads_;
  int rewards_ = 0;
};

TEST_F(RewardedVideo, PaysOnlyForMoreThanTheMinimumViewingTime) {
  SetUpAndLoad();
  for (const auto& [seconds, rewards] : {std::pair{1.0f, 0}, {30.0f, 0}, {30.5f, 1}}) {
    Request();
    RunSeconds(seconds);
    EXPECT_TRUE(Busy());
    Tap("Video", "Close");
    EXPECT_EQ(rewards_, rewards) << seconds;
    EXPECT_FALSE(Busy());
    RunFrames(2);
  }
}

TEST_F(RewardedVideo, EndsByItselfWithTheRewardAndWaitsWhileThePlayerIsAway) {
  SetUpAndLoad();
  runtime_.Clock().SetScale(3);
  Request();
  Send({InputEvent::Kind::FocusLost});
  RunSeconds(40);
  Send({InputEvent::Kind::FocusGained});
  RunSeconds(30);
  EXPECT_EQ(rewards_, 0);
  RunSeconds(5);
  EXPECT_EQ(rewards_, 1);
  EXPECT_FALSE(Find("Video"));
}

TEST_F(RewardedVideo, SaysSoWhenNothingIsLoaded) {
  ads_->SetVungle();
  Request();
  EXPECT_TRUE(BoxIsOpen());
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(Find("Video"));
}

TEST_F(RewardedVideo, ATestModeShowsABoxInPlaceOfTheReward) {
  ads_->vungleMode = VungleMgr::VungleMode::TestLog;
  SetUpAndLoad();
  Request();
  RunSeconds(35);
  EXPECT_TRUE(BoxIsOpen());
  EXPECT_EQ(rewards_, 0);
}

TEST_F(RewardedVideo, TheDevelopmentHostPaysAtOnce) {
  outside_->development_host = true;
  SetUpAndLoad();
  Request();
  EXPECT_EQ(rewards_, 1);
  EXPECT_FALSE(Busy());
}

}  // namespace
}  // namespace tenfold
