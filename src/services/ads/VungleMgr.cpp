/*
 * Runs rewarded videos from start-up to reward. SetVungle picks the ids, subscribes to the video
 * service and initialises it; the initialised event then loads the first video. ShowAD stores the
 * reward and the time of the request, shows the busy indicator and plays. The end event compares
 * the time passed with the minimum, runs the stored reward, loads the next video and closes the
 * indicator.
 */
#include "services/ads/VungleMgr.h"

#include "common/Settings.h"
#include "core/device/ConfigMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/popups/WaitingMgr.h"
#include "host/outside/Outside.h"
#include "host/platform/Format.h"
#include "host/platform/Log.h"
#include "host/runtime/Guard.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<VungleMgr> kVungleMgr("VungleMgr");

VideoService& Videos() { return *Outside::Get().video; }

void ShowBox(const std::string& text) { OneButtonMgr::Instance()->Show({}, kOkText, text); }

}  // namespace

void VungleMgr::Bind(Binder& layout) {
  // The binder handles the mode as an int, so it passes through a local. Layouts thus hold the
  // position in the enum, Test being 0 and Live 3, and reordering VungleMode would change their
  // meaning.
  int mode = static_cast<int>(vungleMode);
  layout.Setting("vungleMode", mode);
  vungleMode = static_cast<VungleMode>(mode);
  layout.Setting("requiredAdPlayMinTime", requiredAdPlayMinTime);
}

void VungleMgr::SetVungle() {
  _appId = UsesLiveIds() ? ConfigMgr::Instance()->GetAppID() : Service<Settings>().ads.testAppId;
  _placementId = UsesLiveIds() ? ConfigMgr::Instance()->GetPlacementID() : Service<Settings>().ads.testPlacementId;
  Log(Format("mode {0}, application {1}, placement {2}", vungleMode, _appId, _placementId));
  // A development host gets no subscription and no input handler, so `_isInitialized` stays false
  // there and ShowAD has a branch of its own.
  if (Outside::Get().developmentHost) return;

  VideoEvents events{.initialised = {this, &VungleMgr::OnInitialized},
                     .playable = {this, &VungleMgr::OnAdPlayable},
                     .started = {this, &VungleMgr::OnAdStarted},
                     .clicked = {this, &VungleMgr::OnAdClicked},
                     .ended = {this, &VungleMgr::OnAdEndEvent},
                     .error = {this, &VungleMgr::OnErrorEvent},
                     .warning = {this, &VungleMgr::OnWarningEvent}};
  // Has to come before the events are moved into Subscribe. In Live the log handler stays unset.
  if (vungleMode != VungleMode::Live) {
    Videos().LogErrorsOnly();
    events.log = {this, &VungleMgr::OnVungleLog};
  }
  // Subscribing comes first so that the initialised event, which starts the first load, cannot be
  // missed.
  Videos().Subscribe(std::move(events));
  Videos().Initialise(_appId);
  Service<Runtime>().onInput.Add({this, &VungleMgr::OnInput});
}

void VungleMgr::ShowAD(Action finishCallback) {
  WaitingMgr::Instance()->Show();
  SetFinishCallback(std::move(finishCallback));
  Log("video requested");
  // Taken before playback starts, so the time the video needs to appear counts towards the
  // minimum.
  _startTime = Service<WallClock>().Now();

  if (Outside::Get().developmentHost) {
    // With live ids the reward runs at once, without a video or a minimum time; the test modes
    // just close the indicator.
    if (UsesLiveIds()) OnFinishedCallback();
    WaitingMgr::Instance()->Close();
  } else if (_isInitialized && (_isPlayable || Videos().IsAvailable(_placementId))) {
    // The indicator stays up from here until the end event or an error closes it.
    Videos().Play(_placementId);
    _isPlayable = false;
  } else {
    Log("no video is loaded");
    WaitingMgr::Instance()->Close();
    ShowBox("No ads loaded.\n\nPlease try later.\n\n\n[ Not Loaded Ad ]");
  }
}

void VungleMgr::OnInitialized() {
  Log("initialised");
  _isInitialized = true;
  LoadAd();
}

void VungleMgr::OnAdPlayable(const std::string& placementId, bool adPlayerable) {
  _isPlayable = adPlayerable;
  Log(placementId + (adPlayerable ? " Playerable" : " Not Playerable"));
}

void VungleMgr::OnAdEndEvent(const std::string& placementId) {
  Log("ended " + placementId);
  // A reward that fails must not leave the player behind the busy indicator.
  Guard(*this, "FinishAD", [this] { FinishAD(); });
  LoadAd();
  WaitingMgr::Instance()->Close();
}

void VungleMgr::OnErrorEvent(const std::string& error) {
  Log("error: " + error);
  WaitingMgr::Instance()->Close();
}

void VungleMgr::OnInput(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::FocusLost) Videos().Pause();
  if (event.kind == InputEvent::Kind::FocusGained) Videos().Resume();
}

void VungleMgr::LoadAd() {
  Videos().Load(_placementId);
  Log("loading " + _placementId);
}

void VungleMgr::FinishAD() {
  // The comparison below is strict: with a minimum of 30, exactly 30 seconds earn nothing and 30.1
  // do.
  const double elapsed = Service<WallClock>().Now() - _startTime;
  // The counter goes up inside the logged expression, so it stays at 0 in Live.
  if (vungleMode != VungleMode::Live) Log(Format("video {0} ended after {1} s", ++_tryRewardCount, elapsed));
  if (elapsed > requiredAdPlayMinTime) OnFinishedCallback();
}

void VungleMgr::SetFinishCallback(Action reward) {
  // The reward is captured by value because it runs long after ShowAD has returned. The next
  // request replaces it.
  OnFinishedCallback = {this, [this, reward] {
                          UsesLiveIds() ? reward() : TestCompletePopupFunc();
                          if (vungleMode == VungleMode::TestLog || vungleMode == VungleMode::LiveLog) {
                            ShowRewardCount(++_rewardedCount);
                          }
                        }};
}

void VungleMgr::TestCompletePopupFunc() {
  ShowBox("광고 테스트\n\n광고가 완료되었습니다.");
  Log("test video complete");
}

void VungleMgr::ShowRewardCount(int count) const { Log(Format("rewards so far: {0}", count)); }

void VungleMgr::Log(const std::string& line) const {
  if (vungleMode != VungleMode::Live) LogInfo("[ {} ]\t{}", GetTime(), line);
}

std::string VungleMgr::GetTime() {
  const double now = Service<WallClock>().Now();
  const LocalTime time = Service<WallClock>().Local(now);
  // The last field is the milliseconds within the second: 12.5 gives 12500 % 1000 = 500.
  return Format("{0:00}:{1:00}:{2:00}:{3:000}", time.hour, time.minute, time.second, ToInt64(now * 1000) % 1000);
}

}  // namespace tenfold
