#include "playtest/Guide.h"

#include <string>
#include <utility>

#include "host/runtime/Clock.h"
#include "hud/tutorial/TutorialMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Session.h"

namespace tenfold {
namespace {

/// A step that is still to come leaves the last one on show, and a tap there would start its wait again: after a tap,
/// the newcomer waits a while for something to change before tapping the same step again.
bool HasJustTapped() {
  constexpr double kPatienceSeconds = 1.5;
  static std::pair<std::string, int> tappedAt;
  static double tappedWhen = -kPatienceSeconds;
  const std::pair<std::string, int> place{TutorialMgr::Instance()->_PlayingTutorial,
                                          PlayerMgr::Instance()->GetCurTutorialStep()};
  const double now = GameClock().RealNow();
  if (place == tappedAt && now >= tappedWhen && now - tappedWhen < kPatienceSeconds) return true;
  tappedAt = place;
  tappedWhen = now;
  return false;
}

}  // namespace

bool FollowTutorial(Session& session) {
  if (!TutorialMgr::Instance()->isOpen) return false;
  for (const char* path : {"OneButtonMgr/OK", "TwoButtonMgr/Cancel", "QuitMgr/Stay", "SummonEffectMgr/Backdrop",
                           "GachaEffectMgr/Skip", "GachaEffectMgr/OK"}) {
    if (session.TryTap(path)) return true;
  }
  for (const char* path : {"TutorialMgr/Fingertip", "TutorialMgr/Dialogue", "TutorialMgr/Bubble"}) {
    if (const Widget* target = screen::Find(path)) {
      if (!HasJustTapped()) session.TapAt(target->CanvasBounds().Centre());
      break;
    }
  }
  return true;
}

}  // namespace tenfold
