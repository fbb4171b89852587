#include "playtest/Guide.h"

#include "hud/tutorial/TutorialMgr.h"
#include "playtest/Session.h"

namespace tenfold {

bool FollowTutorial(Session& session) {
  if (!TutorialMgr::Instance()->isOpen) return false;
  for (const char* path : {"OneButtonMgr/OK", "TwoButtonMgr/Cancel", "QuitMgr/Stay", "SummonEffectMgr/Backdrop",
                           "GachaEffectMgr/Skip", "GachaEffectMgr/OK"}) {
    if (session.TryTap(path)) return true;
  }
  for (const char* path : {"TutorialMgr/Fingertip", "TutorialMgr/Dialogue", "TutorialMgr/Bubble"}) {
    if (const Widget* target = screen::Find(path)) {
      session.TapAt(target->CanvasBounds().Centre());
      break;
    }
  }
  return true;
}

}  // namespace tenfold
