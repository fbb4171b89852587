/*
 * Runs the start-up in order: the config, the preferences and texts, then the outside services.
 * The callback of the last service sets up the system and opens the title.
 */
#include "net/title/ReadyUIMgr.h"

#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/outside/Outside.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "net/title/TitleUIMgr.h"
#include "player/system/SystemMgr.h"
#include "services/ads/VungleMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ReadyUIMgr> kReadyUIMgr("ReadyUIMgr");

}  // namespace

void ReadyUIMgr::Bind(Binder& layout) {
  layout.Field("_Copyright", _Copyright);
  layout.Field("_TitleTexture", _TitleTexture);
}

void ReadyUIMgr::OnStart() {
  ConfigMgr::Instance()->LoadConfig();
  _Copyright->SetText(ConfigMgr::Instance()->GetCopylight());
  _TitleTexture->SetTexture(TitleUIMgr::Background());
  PrefsMgr::Instance()->LoadPrefs();
  CSVMgr::Instance()->LoadSystemMsg();
  CSVMgr::Instance()->LoadWord();
  VungleMgr::Instance()->SetVungle();
  Outside::Get().google->Activate();
  // Nothing else in this class leaves the scene, so what the title needs must be done above this
  // line or in FacebookComplete.
  Outside::Get().social->Initialise({this, &ReadyUIMgr::FacebookComplete});
}

void ReadyUIMgr::FacebookComplete() {
  SystemMgr::Instance()->SetSystem();
  WaitingMgr::Instance()->Show();
  SystemMgr::Instance()->MoveScene("Title", false);
}

}  // namespace tenfold
