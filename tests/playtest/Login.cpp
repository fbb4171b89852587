#include "host/runtime/Runtime.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/PlayerSnapshot.h"
#include "playtest/Session.h"

namespace tenfold {

void Session::LogIn() {
  if (!IsRunning()) Launch();
  WaitUntil(
      [this] {
        for (const char* next : {"Guest", "Agree", "Start"}) {
          if (TryTap(next)) break;
        }
        return PlayerMgr::Instance()->_CheckTime;
      },
      60, "the login");
}

void Session::EnterStage() {
  LogIn();
  WaitForScene("Stage");
}

std::vector<std::string> Session::Mismatches() {
  WaitUntil([] { return NetworkMgr::Instance()->IsQueueEmpty(); }, 60, "the queue to drain");
  const PlayerSnapshot before(*PlayerMgr::Instance());
  Kill();
  LogIn();
  return before.Mismatches(PlayerSnapshot(*PlayerMgr::Instance()));
}

}  // namespace tenfold
