/*
 * Sends the clock check, the login and the sign-out, and handles their replies. Each request names
 * its handler, so control comes back through the matching Receive method. A login reply fills the
 * player state, refreshes what depends on it and hands over to the title's channel check. A
 * sign-out reply clears the stored sign-in and restarts the game.
 */
#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/Notices.h"
#include "host/outside/Outside.h"
#include "host/platform/Device.h"
#include "host/platform/Format.h"
#include "host/runtime/Service.h"
#include "net/protocol/Request.h"
#include "net/protocol/Snapshot.h"
#include "net/title/TitleUIMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {

using namespace protocol;

void NetworkMgr::Time() {
  Send({.endpoint = "Time.php", .key = "Time", .handler = &NetworkMgr::TimeReceive, .header = Header::Device});
}

// Boosts, tickets and the fairy all run on the device's clock, so it has to agree with the server's.
void NetworkMgr::TimeReceive(const Json& _Data) {
  constexpr double kRefusedDriftSeconds = 31;
  constexpr int kWrongClockText = 779;
  // The drift counts in both directions: a clock 30 seconds fast or slow passes, one that is 31
  // seconds off is refused.
  if (std::abs(_Data.Double("Time") - SystemMgr::GetTimestamp()) < kRefusedDriftSeconds) return;
  StopForGood();
  CloseBusy();
  ShowNotice(kWrongClockText, {SystemMgr::Instance(), &SystemMgr::Quit});
}

void NetworkMgr::Login() {
  const PrefsMgr& prefs = *PrefsMgr::Instance();
  // Header::Server leaves out "IDX", which the player state receives from this request's reply.
  Send({.endpoint = "Login.php",
        .members = {{"Version", SystemMgr::Instance()->_Version},
                    {"Type", prefs.GetLoginType()},
                    {"ID", prefs.GetLoginID()}},
        .key = "Login",
        .handler = &NetworkMgr::LoginReceive,
        .header = Header::Server});
}

void NetworkMgr::LoginReceive(const Json& _Data) {
  PlayerMgr& player = *PlayerMgr::Instance();
  // Comes first, so that the refreshes below work on the values of the account just received.
  ApplySnapshot(_Data);
  player.UpdatePlayerSkillBuff();
  player.AutoCollectFairy();
  player.UpdateEventCheckable();
  player._CheckTime = true;
  CloseBusy();
  SystemMgr::Instance()->Tracker_LoginComplete();
  if (ConfigMgr::Instance()->GetCountry() == "Taiwan") {
    const PrefsMgr& prefs = *PrefsMgr::Instance();
    Outside::Get().crashReporter->SetUserId(Format("UUID: {0} LoginType: {1} LoginID: {2}", Service<Device>().Id(),
                                                   prefs.GetLoginType(), prefs.GetLoginID()));
  }
  TitleUIMgr::Instance()->ChannelCheck();
}

void NetworkMgr::Out() { Send({"Out.php", {}, "Out", &NetworkMgr::OutReceive}); }

void NetworkMgr::OutReceive(const Json& /*_Data*/) {
  PrefsMgr& prefs = *PrefsMgr::Instance();
  // Reported before the login type is overwritten, or the tracker would be given "None".
  SystemMgr::Instance()->Tracker_DropOut(prefs.GetLoginType());
  prefs.SetLoginType("None");
  prefs.SetLoginID("None");
  // Writes still queued belong to the account just left: a drain before the next login must not send them.
  StopForGood();
  SystemMgr::Instance()->Restart();
}

}  // namespace tenfold
