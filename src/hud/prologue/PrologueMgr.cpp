#include "hud/prologue/PrologueMgr.h"

#include "core/device/PrefsMgr.h"
#include "host/runtime/markup/Binder.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<PrologueMgr> kPrologueMgr("PrologueMgr");

}  // namespace

void PrologueMgr::OnStart() {
  PrefsMgr::Instance()->SetPrologueShowed(true);
  SystemMgr::Instance()->MoveScene(PlayerMgr::Instance()->_FairyWorkTime != 0 ? "OfflineReward" : "Stage", false);
}

}  // namespace tenfold
