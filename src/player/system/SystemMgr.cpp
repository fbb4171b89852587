/*
 * Changes scenes, chooses their music, and restarts or ends the game. MoveScene clears _Movable
 * when it requests a scene and MoveEnd sets it again once the scene has loaded, so unforced
 * requests in between are dropped. MoveEnd is attached in SetSystem, so a load that finishes
 * before that does not release _Movable this way. Input events arrive through the handler attached
 * in OnWake, where a close event leads to Quit.
 */
#include "player/system/SystemMgr.h"

#include "battle/stage/StageMgr.h"
#include "common/Settings.h"
#include "core/base/PopupMgr.h"
#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "host/outside/Outside.h"
#include "host/platform/Device.h"
#include "host/platform/Json.h"
#include "host/platform/Log.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/tutorial/TutorialMgr.h"
#include "modes/arena/ColosseumMgr.h"
#include "modes/boss/BossMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "services/analytics/AttributionTokens.h"

namespace tenfold {
namespace {

const LayoutClass<SystemMgr> kSystemMgr("SystemMgr");

enum Music { kTitleMusic, kBattleMusic, kTempleMusic, kMusicCount };

Music MusicOf(std::string_view scene) {
  if (scene == "Title" || scene == "Prologue") return kTitleMusic;
  return scene == "Temple" ? kTempleMusic : kBattleMusic;
}

// A tune that is playing goes on, except that the side modes start theirs afresh.
void ChangeMusic(std::string_view scene) {
  const Music wanted = MusicOf(scene);
  // A side mode is a scene that falls through to the battle tune without being Stage or Boss, such
  // as Colosseum.
  const bool sideMode = wanted == kBattleMusic && scene != "Stage" && scene != "Boss";
  ResourceMgr& resources = *ResourceMgr::Instance();
  if (!sideMode && resources.CheckSound("BGM", wanted)) return;
  for (int music = 0; music < kMusicCount; ++music) {
    if (music != wanted) resources.StopSound("BGM", music);
  }
  resources.PlaySound("BGM", wanted);
}

// With no ColosseumMgr the fight counts as not begun, so MoveScene also refuses the stage while
// the arena is still loading.
bool ArenaFightHasBegun() {
  constexpr int kFightingPhase = 2;
  return ColosseumMgr::Instance() && ColosseumMgr::Instance()->_Phase >= kFightingPhase;
}

}  // namespace

void SystemMgr::FirstLoad() {
  if (Service<Runtime>().SceneName() != "Ready") Service<Runtime>().LoadScene("Ready");
}

void SystemMgr::OnWake() {
  SingleTon::OnWake();
  _Version = Service<Settings>().clientVersion;
  UserTrackerDeleteList = analytics::OnceOnlyTokens();
  Service<Runtime>().onInput.Add({this, &SystemMgr::OnInput});
}

void SystemMgr::SetSystem() {
  Outside::Get().social->FetchDeferredAppLink(DeepLinkCallback);
  SetRegionalServices();
  Service<Device>().KeepAwake(true);
  GameClock().SetScale(1);
  Service<Runtime>().onSceneLoaded.Add({this, &SystemMgr::MoveEnd});
}

void SystemMgr::SetRegionalServices() {
  // One country check switches all three services together, and the player's details are gathered
  // only when they are on.
  const bool used = ConfigMgr::Instance()->GetCountry() == "Taiwan";
  Outside& outside = Outside::Get();
  outside.crashReporter->SetEnabled(used);
  outside.attribution->SetEnabled(used);
  outside.gameLog->SetEnabled(used);
  if (!used) return;

  const PrefsMgr& prefs = *PrefsMgr::Instance();
  outside.gameLog->SetPlayer({.memberId = Service<Device>().Id(),
                              .nickname = prefs.GetLoginID(),
                              .characterId = prefs.GetLoginType(),
                              .channelId = std::to_string(prefs.GetLoginServer()),
                              .gameVersion = std::to_string(_Version)});
}

void SystemMgr::DeepLinkCallback(const std::string& link) {
  if (link.empty()) return;
  try {
    // The "extras" value is a string that itself holds JSON, hence the second parse. A JsonError
    // from either parse costs no more than a log line.
    LogInfo("installed through {}", Json::Parse(Json::Parse(link).String("extras")).String("native_url"));
  } catch (const JsonError& error) {
    LogInfo("unreadable app link: {}", error.what());
  }
}

void SystemMgr::OnInput(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Close) Quit();
  // The device's clock may have been changed while the game was in the background.
  if (event.kind == InputEvent::Kind::FocusGained && NetworkMgr::Instance()) NetworkMgr::Instance()->Time();
}

void SystemMgr::MoveScene(const std::string& _Scene, bool _Ignore) {
  // The parameter hides the member, so this-> marks the scene being left. The test comes before
  // _Ignore is looked at: even a forced request is dropped here, and _IsGameStart stays as it was.
  if (this->_Scene == "Colosseum" && _Scene == "Stage" && !ArenaFightHasBegun()) return;
  if (_Movable || _Ignore) {
    // This reads the member _Scene to find the fight being left, so it has to run before the
    // assignment below.
    ApplyBattleGains();
    this->_Scene = _Scene;
    _Movable = false;
    // Reloading the active scene leaves its music alone.
    if (Service<Runtime>().SceneName() != _Scene) ChangeMusic(_Scene);
    Service<Runtime>().RequestScene(_Scene);
  }
  // Asking for the stage starts the game even when the request itself is dropped.
  _IsGameStart |= _Scene == "Stage";
}

// The manager is absent while its scene is still loading.
void SystemMgr::ApplyBattleGains() {
  if (_Scene == "Stage" && StageMgr::Instance()) StageMgr::Instance()->ApplyData();
  if (_Scene == "Boss" && BossMgr::Instance()) BossMgr::Instance()->ApplyData();
}

void SystemMgr::MoveEnd() {
  LogInfo("entered {}", _Scene);
  // Set before the listeners run, so that one of them may itself ask for a scene without being
  // dropped.
  _Movable = true;
  if (_IsGameStart) SceneChangeAction();
}

void SystemMgr::Restart() {
  // This halts the per-second work of UpdateContents without ending its routine. PlayerMgr,
  // NetworkMgr and PopupMgr must exist here, while the other managers are tested first.
  PlayerMgr::Instance()->_CheckTime = false;
  NetworkMgr::Instance()->StopPost();
  if (TutorialMgr::Instance()) TutorialMgr::Instance()->Interrupt();
  PopupMgr::Instance()->ClearPopup();
  if (BottomUIMgr::Instance()) BottomUIMgr::Instance()->Close();
  if (HeroAndFairyMgr::Instance()) HeroAndFairyMgr::Instance()->StopWork();
  // Forced, so that a restart gets through even while another scene is loading.
  MoveScene("Title", true);
}

void SystemMgr::Quit() {
  // A second close event while the routine is still waiting ends here and does not credit the
  // gains again.
  if (IsRoutineRunning("QuitWhenSaved")) return;
  // The routine comes first, so that the game ends even if crediting the gains fails.
  StartRoutine("QuitWhenSaved", QuitWhenSaved());
  ApplyBattleGains();
}

Routine SystemMgr::QuitWhenSaved() {
  // The wait for a frame lets Quit finish ApplyBattleGains first, so that whatever it queues is
  // there before the queue is drained.
  co_await NextFrame();
  if (NetworkMgr::Instance()) co_await NetworkMgr::Instance()->Drain();
  Service<Runtime>().RequestQuit();
}

void SystemMgr::SetLayer(Object& object, std::string_view _LayerName, bool _ApplyChildren) {
  object.layer = _LayerName;
  if (_ApplyChildren) object.SetLayerBelow(_LayerName);
}

}  // namespace tenfold
