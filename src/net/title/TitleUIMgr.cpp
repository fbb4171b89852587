/*
 * Carries the player from a tap on the title to the first scene, one step at a time. The tap
 * starts TestCheck, which fetches the server list while TimeOut runs against it; each of the two
 * stops the other when it gets there first. ChooseServers then writes the chosen servers into the
 * configuration, and TermCheck either stops at the terms popup or goes on to LoginCheck. Login and
 * ChannelCheck are not called from here, so the chain leaves this class and comes back through
 * them.
 */
#include "net/title/TitleUIMgr.h"

#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/FadeMgr.h"
#include "core/popups/LoadingMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Device.h"
#include "host/platform/Http.h"
#include "host/platform/Json.h"
#include "host/platform/Log.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Pictures.h"
#include "host/ui/Sprite.h"
#include "net/protocol/NetworkMgr.h"
#include "net/title/ChannelMgr.h"
#include "net/title/LoginMgr.h"
#include "net/title/TermMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<TitleUIMgr> kTitleUIMgr("TitleUIMgr");

constexpr int kTapToBeginMessage = 19;
constexpr int kMaintenanceText = 1;

bool IsGlobalBuild() { return ConfigMgr::Instance()->GetCountry() == "Global"; }

// The prologue needs both an unset flag on the device and a stored level of 0. A level 3 player on
// a new phone therefore skips it, and gets OfflineReward if the fairy has a work time, or else
// Stage.
std::string FirstScene(const PlayerMgr& player) {
  if (!PrefsMgr::Instance()->GetPrologueShowed() && player.GetLv() <= 0) return "Prologue";
  return player._FairyWorkTime != 0 ? "OfflineReward" : "Stage";
}

}  // namespace

Texture TitleUIMgr::Background() { return Service<Pictures>().FindTexture("TitleUI/Background"); }

void TitleUIMgr::Bind(Binder& layout) {
  layout.Field("_Copyright", _Copyright);
  layout.Field("_StartText", _StartText);
  layout.Field("_TitleTexture", _TitleTexture);
  layout.Handler("Click_Title", &TitleUIMgr::Click_Title);
  layout.Handler("Maintenance", &TitleUIMgr::Maintenance);
}

void TitleUIMgr::OnStart() {
  _Copyright->SetText(ConfigMgr::Instance()->GetCopylight());
  _StartText->SetText(CSVMgr::GetSystemMsg(kTapToBeginMessage));
  _TitleTexture->SetTexture(Background());
  WaitingMgr::Instance()->Close();
  // TimeOut waits in game seconds, so a clock left stopped by the previous scene would keep it
  // from running out.
  GameClock().SetScale(1);

  // A restart can come in the middle of a scene change, whose covers nothing else would lift.
  FadeMgr::Instance()->FaceHide(FadeMgr::kUsualSeconds, {});
  LoadingMgr::Instance()->Close();
}

void TitleUIMgr::Click_Title() {
  WaitingMgr::Instance()->Show();
  RestartRoutine("TestCheck", TestCheck());
}

Routine TitleUIMgr::TestCheck() {
  const auto request = Service<HttpClient>().Get(ConfigMgr::Instance()->GetTestCheck());
  StartRoutine("TimeOut", TimeOut());
  const HttpReply* reply = nullptr;
  while (!(reply = request->Poll())) co_await NextFrame();
  // Stopped before the reply is even looked at: left running, the timer would restart the title
  // although the list had arrived.
  StopRoutine("TimeOut");

  if (reply->Failed()) {
    LogInfo("Could not fetch the server list: {}", reply->error);
    SystemMgr::Instance()->Restart();
    co_return;
  }
  try {
    ChooseServers(Json::Parse(reply->body));
  } catch (const JsonError& error) {
    LogError("Could not read the server list: {}", error.what());
    SystemMgr::Instance()->Restart();
    co_return;
  }
  TermCheck();
}

Routine TitleUIMgr::TimeOut() {
  co_await GameSeconds(_TimeOut);
  LogInfo("The server list timed out");
  // A reply that came late could otherwise still open the terms or the sign-in while the title
  // reloads.
  StopRoutine("TestCheck");
  SystemMgr::Instance()->Restart();
}

// Builds from the list's version on are not released yet, and play on the test servers.
void TitleUIMgr::ChooseServers(const Json& serverList) {
  // With 120 in the list, build 119 is live and build 120 is not.
  const bool live = SystemMgr::Instance()->_Version < serverList.Int("Version");
  // Test outranks the country, so an unreleased global build uses the test servers too. One key
  // reads both IP and CDN, which keeps the two from the same set.
  const std::string_view key = !live ? "Test" : IsGlobalBuild() ? "Global" : "Live";
  ConfigMgr& config = *ConfigMgr::Instance();
  config.SetServerType(live);
  config.SetIP(serverList["IP"].String(key));
  CSVMgr::Instance()->SetCDN(serverList["CDN"].String(key));
  config.SetChannel(serverList.Int("Channel"));
}

void TitleUIMgr::TermCheck() {
  const PrefsMgr& prefs = *PrefsMgr::Instance();
  // A global build asks for consent only in language 0, other builds in every language.
  const bool needsConsent = !IsGlobalBuild() || prefs.GetLanguage() == 0;
  if (prefs.GetTerm() != 0 || !needsConsent) return LoginCheck();
  WaitingMgr::Instance()->Close();
  TermMgr::Instance()->Show(false);
}

void TitleUIMgr::LoginCheck() {
  // Coming straight from TermCheck the cover is still up, but the terms popup was opened with it
  // down, so it is shown again.
  WaitingMgr::Instance()->Show();
  if (PrefsMgr::Instance()->GetLoginType() != "None") return CSVMgr::Instance()->SetCSV();
  WaitingMgr::Instance()->Close();
  LoginMgr::Instance()->Show();
}

void TitleUIMgr::Login() {
  PlayerMgr::Instance()->SetArray();
  NetworkMgr& network = *NetworkMgr::Instance();
  network.StartPost();
  network.Time();
  network.Login();
}

void TitleUIMgr::ChannelCheck() {
  PlayerMgr& player = *PlayerMgr::Instance();
  // Channel 0 ends here at the channel popup, before the cooldown and the change of scene.
  if (player.GetChannel() == 0) return ChannelMgr::Instance()->Show();
  player.SetTempleCool();
  SystemMgr::Instance()->MoveScene(FirstScene(player), false);
}

void TitleUIMgr::Version() {
  Service<Device>().OpenPage(ConfigMgr::Instance()->GetStore());
  SystemMgr::Instance()->Quit();
}

void TitleUIMgr::Maintenance() { ShowNotice(kMaintenanceText, {SystemMgr::Instance(), &SystemMgr::Quit}); }

}  // namespace tenfold
