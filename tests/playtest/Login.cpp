/*
 * Takes a session to the login, on to a stage and into play, each step starting with the one
 * before. The two waits poll a function that itself taps whichever known button is in reach, so
 * the boxes may come up in varying order. The mismatch check reuses the login to compare the
 * player before and after a restart.
 */
#include "core/device/PrefsMgr.h"
#include "host/runtime/Runtime.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/PlayerSnapshot.h"
#include "playtest/Screen.h"
#include "playtest/Session.h"

namespace tenfold {
namespace {

bool IsLoggedIn() { return PlayerMgr::Instance()->_CheckTime; }

bool IsOnStage() { return Service<Runtime>().SceneName() == "Stage" && !Service<Runtime>().IsLoadingScene(); }

// Stops at the first path that takes a tap, so there is at most one tap a call and earlier paths
// win.
void TapFirstInReach(Session& session, std::initializer_list<std::string_view> paths) {
  std::ranges::any_of(paths, [&](std::string_view path) { return session.TryTap(path); });
}

}  // namespace

void Session::LogIn() {
  if (!IsRunning()) Launch();
  const auto tapOn = [this] {
    const char* unticked = screen::Shows("TermMgr/Agree0/Mark") ? "TermMgr/Agree1" : "TermMgr/Agree0";
    if (!IsLoggedIn()) TapFirstInReach(*this, {"LoginMgr/Guest", unticked, "Title/Begin"});
    return IsLoggedIn();
  };
  constexpr int kMostRequests = 60;  // A first login fetches the sheets one by one.
  // The limit grows with the latency: at 1.5 it is 60 + 60 * 1.5 = 150.
  WaitUntil(tapOn, 60 + kMostRequests * http.latency, "the login");
}

void Session::ReachStage() {
  LogIn();
  const auto tapOn = [this] {
    if (IsOnStage()) return true;
    TapFirstInReach(*this, {"TwoButtonMgr/OK", "ChannelMgr/Done", "PrologueMgr/Skip", "OfflineRewardText/Next",
                            "TransparentButtonMgr/OK"});
    return IsOnStage();
  };
  WaitUntil(tapOn, 120, "the stage");
}

void Session::EnterStage() {
  ReachStage();
  if (PrefsMgr::Instance()->GetInfo() == 0 && PlayerMgr::Instance()->GetLv() == 0) Tap("InfoMgr/Start");
}

std::vector<std::string> Session::Mismatches() {
  WaitUntil([] { return NetworkMgr::Instance()->IsQueueEmpty(); }, 60, "the queue to drain");
  // Taken once nothing is queued and before the game is killed, or changes still on their way
  // would count as mismatches.
  const PlayerSnapshot before(*PlayerMgr::Instance());
  Kill();
  LogIn();
  return before.Mismatches(PlayerSnapshot(*PlayerMgr::Instance()));
}

}  // namespace tenfold
