/*
 * Offers four ways to sign in and stores the resulting type and ID in PrefsMgr. Google, Apple and
 * Facebook normally call an outside service under the busy indicator and return through an
 * AuthBack method, while a guest needs no service. A success ends in SignIn, whose Close goes on
 * to load the sheets. A failed attempt leaves the popup open for another try.
 */
#include "net/title/LoginMgr.h"

#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/types/Store.h"
#include "host/outside/Outside.h"
#include "host/platform/Device.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "net/title/AppleMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<LoginMgr> kLoginMgr("LoginMgr");

constexpr int kTitleMessage = 5;
constexpr int kAppleMessage = 6;
constexpr int kGuestMessage = 7;
constexpr int kGoogleMessage = 10;
constexpr int kFacebookMessage = 11;

}  // namespace

void LoginMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Labels", _Labels);
  layout.Field("_Obj", _Obj);
  layout.Handler("Click_Google", &LoginMgr::Click_Google);
  layout.Handler("Click_Apple", &LoginMgr::Click_Apple);
  layout.Handler("Click_Facebook", &LoginMgr::Click_Facebook);
  layout.Handler("Click_Guest", &LoginMgr::Click_Guest);
}

void LoginMgr::Show() {
  Open();
  _Labels[Login]->SetText(CSVMgr::GetSystemMsg(kTitleMessage));
  _Labels[Google]->SetText(CSVMgr::GetSystemMsg(kGoogleMessage));
  _Labels[Apple]->SetText(CSVMgr::GetSystemMsg(kAppleMessage));
  _Labels[Facebook]->SetText(CSVMgr::GetSystemMsg(kFacebookMessage));
  _Labels[Guest]->SetText(CSVMgr::GetSystemMsg(kGuestMessage));
  // The market decides between the two buttons: Apple on the App Store, Google elsewhere. Facebook
  // and guest do not depend on it.
  const bool appleStore = ConfigMgr::Instance()->GetMarketType() == MarketType::AppStore;
  _Obj[Objects::Apple]->SetShown(appleStore);
  _Obj[Objects::Google]->SetShown(!appleStore);
}

void LoginMgr::Click_Google() {
  PlayClick();
  if (Outside::Get().developmentHost) return SignIn("GPGS", SystemMgr::Instance()->_GoogleID);
  WaitingMgr::Instance()->Show();
  Outside::Get().google->SignIn({this, &LoginMgr::Google_AuthBack});
}

void LoginMgr::Google_AuthBack(const SignInResult& _Result) {
  // Closed before the result is looked at, so a failed sign-in does not leave the popup under the
  // busy indicator.
  WaitingMgr::Instance()->Close();
  if (_Result.Succeeded()) SignIn("GPGS", _Result.userId);
}

void LoginMgr::Click_Apple() {
  PlayClick();
  if (Outside::Get().developmentHost) {
    // Bound by a non-const reference, so the fallback ID is written back to SystemMgr and found
    // there by later reads.
    std::string& testId = SystemMgr::Instance()->_AppleID;
    if (testId.empty()) testId = "Apple_Test";
    return SignIn("Apple", testId);
  }
  WaitingMgr::Instance()->Show();
  AppleMgr::Instance()->_SignInWithApple().SignIn({this, &LoginMgr::Apple_AuthBack});
}

void LoginMgr::Apple_AuthBack(const SignInResult& _Result) {
  WaitingMgr::Instance()->Close();
  if (_Result.Succeeded()) SignIn("Apple", _Result.userId);
}

void LoginMgr::Click_Facebook() {
  PlayClick();
  if (Outside::Get().developmentHost) {
    const std::string& testId = SystemMgr::Instance()->_FacebookID;
    if (!testId.empty()) SignIn("Facebook", testId);
    return;
  }
  WaitingMgr::Instance()->Show();
  Outside::Get().social->LogIn(_Permissions, {this, &LoginMgr::Facebook_AuthBack});
}

// The outcome is taken from the service's own state instead of the result passed in: being logged
// in is what counts, and the user ID comes from there too.
void LoginMgr::Facebook_AuthBack(const SignInResult& /*_Result*/) {
  WaitingMgr::Instance()->Close();
  const SocialService& social = *Outside::Get().social;
  if (social.IsLoggedIn()) SignIn("Facebook", social.UserId());
}

void LoginMgr::Click_Guest() {
  PlayClick();
  // The guest's ID is the same device ID that Send puts into "UUID".
  SignIn("UUID", Service<Device>().Id());
}

void LoginMgr::SignIn(const std::string& type, const std::string& id) {
  // Both values are stored before Close moves on, because NetworkMgr::Login reads them from
  // PrefsMgr.
  PrefsMgr::Instance()->SetLoginType(type);
  PrefsMgr::Instance()->SetLoginID(id);
  Close();
}

// Reached through SignIn, so the sheets are loaded only after a sign-in has been stored. The busy
// indicator goes up again after the popup has closed and is left showing when this returns.
void LoginMgr::Close() {
  NormalPopup::Close();
  WaitingMgr::Instance()->Show();
  CSVMgr::Instance()->SetCSV();
}

}  // namespace tenfold
