/*
 * Fills the account page of the options and carries out its taps: copying the ID, coupons, linking
 * a sign-in service, logging out and withdrawing. Linking shows the waiting screen, hands a
 * callback to the service and, on success, goes on to ChangeLogin. Logging out ends in ChangeLogin
 * too, which stores the new login and starts the restart routine. Withdrawal takes another way,
 * through a question and then NetworkMgr.
 */
#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/types/Store.h"
#include "features/options/OptionMgr.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "host/outside/Outside.h"
#include "host/platform/Device.h"
#include "host/runtime/Object.h"
#include "host/runtime/Service.h"
#include "host/ui/Button.h"
#include "host/ui/TextField.h"
#include "net/protocol/NetworkMgr.h"
#include "net/title/AppleMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

constexpr int kAppleMessage = 6;
constexpr int kGoogleMessage = 10;
constexpr int kBadCouponText = 1086;
constexpr int kWithdrawalQuestionText = 1497;
constexpr size_t kCouponLength = 16;

bool IsAppleBuild() { return ConfigMgr::Instance()->GetMarketType() == MarketType::AppStore; }

}  // namespace

void OptionMgr::SetAccountPage() {
  const PrefsMgr& prefs = *PrefsMgr::Instance();
  _Label[Labels::UUIDData]->SetText(prefs.GetLoginID());
  _Label[Labels::StoreService]->SetText(CSVMgr::GetSystemMsg(IsAppleBuild() ? kAppleMessage : kGoogleMessage));
  _Obj[Objects::SignOut]->SetShown(true);
  _Sprite->SetSprite(IsAppleBuild() ? "Icon_apple" : "Icon_google");
  _Obj[Objects::Link]->SetShown(ConfigMgr::Instance()->GetCountry() != "China");

  // The login type "UUID" stands for an account without a linked service. Any other type covers
  // both link buttons and disables them, so a second service cannot be linked on top.
  const bool linked = prefs.GetLoginType() != "UUID";
  _Obj[Objects::LogOut]->SetShown(linked);
  for (const Objects cover : {Objects::GoogleAppleBack, Objects::FacebookBack}) {
    _Obj[cover]->SetShown(linked);
    _Obj[cover]->Parent()->Get<Button>().SetUsable(!linked);
  }
}

void OptionMgr::Click_Copy() {
  PlayClick();
  Service<Device>().SetClipboard(PrefsMgr::Instance()->GetLoginID());
}

void OptionMgr::Click_Coupon() {
  PlayClick();
  // Counts characters rather than bytes: 16 letters of three bytes each make 48 bytes but still
  // pass. A wrong length is turned down here, without a request to the server.
  if (DecodeUtf8(_Input->Text()).size() != kCouponLength) return ShowNotice(kBadCouponText);
  NetworkMgr::Instance()->CheckCoupon(_Input->Text());
}

void OptionMgr::Click_GoogleApple() {
  PlayClick();
  // Shown before the request goes out. Each of the callbacks closes it before looking at the
  // outcome, so a failed or cancelled sign-in does not leave the player behind the waiting screen.
  WaitingMgr::Instance()->Show();
  if (IsAppleBuild()) {
    AppleMgr::Instance()->_SignInWithApple().SignIn({this, &OptionMgr::Apple_AuthBack});
  } else {
    Outside::Get().google->SignIn({this, &OptionMgr::Google_AuthBack});
  }
}

void OptionMgr::Click_Facebook() {
  PlayClick();
  WaitingMgr::Instance()->Show();
  Outside::Get().social->LogIn(_Permissions, {this, &OptionMgr::Facebook_AuthBack});
}

void OptionMgr::Google_AuthBack(const SignInResult& result) {
  WaitingMgr::Instance()->Close();
  if (result.Succeeded()) ChangeLogin("GPGS", result.userId);
}

void OptionMgr::Apple_AuthBack(const SignInResult& result) {
  WaitingMgr::Instance()->Close();
  if (result.Succeeded()) ChangeLogin("Apple", result.userId);
}

// The result is left unread; the service itself is asked whether someone is logged in, and for the
// user's ID.
void OptionMgr::Facebook_AuthBack(const SignInResult&) {
  WaitingMgr::Instance()->Close();
  const SocialService& social = *Outside::Get().social;
  if (social.IsLoggedIn()) ChangeLogin("Facebook", social.UserId());
}

void OptionMgr::Click_LogOut() {
  PlayClick();
  HeroAndFairyMgr::Instance()->ResetUp();
  Click_Close();
  ChangeLogin("None", "None");
}

void OptionMgr::Click_Out() {
  PlayClick();
  HeroAndFairyMgr::Instance()->ResetUp();
  AskToConfirm(kWithdrawalQuestionText, {this, &OptionMgr::OutOK});
}

void OptionMgr::OutOK() {
  Click_Close();
  NetworkMgr::Instance()->Out();
}

void OptionMgr::ChangeLogin(const std::string& type, const std::string& id) {
  PrefsMgr::Instance()->SetLoginType(type);
  PrefsMgr::Instance()->SetLoginID(id);
  Close();
  RestartRoutine("RestartWhenSaved", RestartWhenSaved());
}

// A restart throws the request queue away, and with it the latest progress.
Routine OptionMgr::RestartWhenSaved() {
  WaitingMgr::Instance()->Show();
  // This has to precede the drain, so that whatever the gains add to the queue is sent as well.
  SystemMgr::Instance()->ApplyBattleGains();
  // The routine pauses here until the queue has been drained; the restart must not overtake it.
  co_await NetworkMgr::Instance()->Drain();
  WaitingMgr::Instance()->Close();
  SystemMgr::Instance()->Restart();
}

}  // namespace tenfold
