/*
 * Starts the welcome scene: it closes the bottom bar, lifts the fade and opens
 * OfflineRewardEffect, which pays out the gains and leads on to the stage.
 */
#include "player/offline/OfflineRewardUIMgr.h"

#include "core/popups/FadeMgr.h"
#include "host/runtime/markup/Binder.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/offline/OfflineRewardEffect.h"

namespace tenfold {
namespace {

const LayoutClass<OfflineRewardUIMgr> kOfflineRewardUIMgr("OfflineRewardUIMgr");

}  // namespace

void OfflineRewardUIMgr::OnStart() {
  BottomUIMgr::Instance()->Close();
  SetScreen();
}

void OfflineRewardUIMgr::SetScreen() {
  FadeMgr::Instance()->FaceHide(FadeMgr::kUsualSeconds, {});
  OfflineRewardEffect::Instance()->Show();
}

}  // namespace tenfold
