#pragma once

#include <string>

#include "core/base/SingleTon.h"
#include "host/platform/Input.h"

namespace tenfold {

/// Keeps a rewarded video loaded, plays it on request, and runs the caller's reward only if it was watched long enough.
class VungleMgr final : public SingleTon<VungleMgr> {
 public:
  /// The test modes use the network's test ids and show a box in place of the reward. All but Live write a debug log.
  enum class VungleMode { Test, TestLog, LiveLog, Live };

  void Bind(Binder& layout) override;

  /// Once at start-up, after the build configuration is loaded.
  void SetVungle();
  void ShowAD(Action finishCallback);

  VungleMode vungleMode = VungleMode::Live;
  float requiredAdPlayMinTime = 30;  // Seconds, counted from the request.

 private:
  void OnInitialized();
  void OnAdPlayable(const std::string& placementId, bool adPlayerable);
  void OnAdStarted(const std::string& placementId) { Log("started " + placementId); }
  void OnAdClicked(const std::string& placementId) { Log("clicked " + placementId); }
  void OnAdEndEvent(const std::string& placementId);
  void OnErrorEvent(const std::string& error);
  void OnWarningEvent(const std::string& warning) { Log("warning: " + warning); }
  void OnVungleLog(const std::string& line) { Log(line); }
  void OnInput(const InputEvent& event);

  void LoadAd();
  void FinishAD();
  void SetFinishCallback(Action reward);
  void TestCompletePopupFunc();
  void ShowRewardCount(int count) const;
  bool UsesLiveIds() const { return vungleMode == VungleMode::LiveLog || vungleMode == VungleMode::Live; }
  void Log(const std::string& line) const;
  static std::string GetTime();

  std::string _appId;
  std::string _placementId;
  bool _isInitialized = false;
  bool _isPlayable = false;
  Action OnFinishedCallback;
  int _tryRewardCount = 0;
  int _rewardedCount = 0;
  double _startTime = 0;  // By the wall clock.
};

}  // namespace tenfold
