/*
 * Runs the options popup: it binds the layout, switches between the two pages and handles the game
 * page. Show opens the popup, fills both pages through SetScreen and then selects the game page.
 * Handlers on the game page write to PrefsMgr and the page is drawn from there, so stored and
 * shown settings share one source. SetScreen can be called again at any time to refresh the texts,
 * which a change of language relies on.
 */
#include "features/options/OptionMgr.h"

#include <utility>

#include "common/Settings.h"
#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Device.h"
#include "host/platform/Format.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Gauge.h"
#include "host/ui/TextField.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/bars/StageUIMgr.h"
#include "modes/boss/BossUIMgr.h"
#include "net/title/TermMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<OptionMgr> kOptionMgr("OptionMgr");

constexpr int kVersionText = 218;
constexpr std::string_view _TwitterCountry = "Taiwan Japan";
const Color sideOnColor{0.88f, 0.74f, 0.36f, 1};
const Color sideOffColor{0.69f, 0.66f, 0.57f, 1};

}  // namespace

void OptionMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Field("_Slider", _Slider);
  // Sprite and page of a tab are found by number, so tab0 and page0 in the layout must belong to
  // the first entry of Tabs, and so on.
  for (int tab = 0; tab < TabCount; ++tab) {
    layout.Field(Format("tab{0}", tab), _SideTab[tab]._Sprite);
    layout.Field(Format("page{0}", tab), _SideTab[tab]._Obj);
  }
  layout.Field("_Sprite", _Sprite);
  layout.Field("_SocialIcon", _SocialIcon);
  layout.Field("_Input", _Input);
  layout.Handler("Click_Close", &OptionMgr::Click_Close);
  layout.Handler("Click_GameOption", &OptionMgr::Click_GameOption);
  layout.Handler("Click_AccountOption", &OptionMgr::Click_AccountOption);
  layout.Handler("Slider_FX", &OptionMgr::Slider_FX);
  layout.Handler("Slider_BGM", &OptionMgr::Slider_BGM);
  layout.Handler("FX_Minus", &OptionMgr::FX_Minus);
  layout.Handler("FX_Plus", &OptionMgr::FX_Plus);
  layout.Handler("BGM_Minus", &OptionMgr::BGM_Minus);
  layout.Handler("BGM_Plus", &OptionMgr::BGM_Plus);
  layout.Handler("Click_CameraShakeOn", &OptionMgr::Click_CameraShakeOn);
  layout.Handler("Click_CameraShakeOff", &OptionMgr::Click_CameraShakeOff);
  layout.Handler("Click_Language", &OptionMgr::Click_Language);
  layout.Handler("Click_Term", &OptionMgr::Click_Term);
  layout.Handler("Click_Prologue", &OptionMgr::Click_Prologue);
  layout.Handler("Click_Twitter", &OptionMgr::Click_Twitter);
  layout.Handler("Click_NaverCafe", &OptionMgr::Click_NaverCafe);
  layout.Handler("Click_Copy", &OptionMgr::Click_Copy);
  layout.Handler("Click_Coupon", &OptionMgr::Click_Coupon);
  layout.Handler("Click_GoogleApple", &OptionMgr::Click_GoogleApple);
  layout.Handler("Click_Facebook", &OptionMgr::Click_Facebook);
  layout.Handler("Click_LogOut", &OptionMgr::Click_LogOut);
  layout.Handler("Click_Out", &OptionMgr::Click_Out);
}

void OptionMgr::Show() {
  Open();
  SetScreen();
  // Comes last so that the popup opens on the game page, whichever page was left open before.
  // SetScreen itself does not touch the choice of page.
  Click_GameOption();
}

void OptionMgr::SetScreen() {
  // Pairs each fixed caption with its text number. Labels whose content depends on the player or
  // the build, such as the version and the server's name, are filled separately.
  constexpr std::pair<Labels, int> kCaptions[] = {
      {Labels::Title, 211},    {Labels::FX, 212},          {Labels::BGM, 213},          {Labels::CameraShake, 1651},
      {Labels::Language, 214}, {Labels::LanguageData, 34}, {Labels::Term, 773},         {Labels::Prologue, 2357},
      {Labels::Login, 201},    {Labels::Coupon, 216},      {Labels::CouponSubmit, 217}, {Labels::UUID, 219},
      {Labels::UUIDCopy, 472}, {Labels::Link, 78},         {Labels::LogOut, 220},       {Labels::SignOut, 221}};
  for (const auto& [label, text] : kCaptions) _Label[label]->SetText(TextOf(text));
  // The letter before the version number tells a live build, L, from one on another server, T.
  const char* build = ConfigMgr::Instance()->GetIsLiveServer() ? "{0} L{1}" : "{0} T{1}";
  _Label[Labels::Version]->SetText(Format(build, TextOf(kVersionText), SystemMgr::Instance()->_Version));
  _Label[Labels::ServerName]->SetText(CSVMgr::Instance()->GetChannelName(PlayerMgr::Instance()->GetChannel()));
  SetGamePage();
  SetAccountPage();
}

void OptionMgr::Click_Close() {
  PlayClick();
  Close();
}

// Every tab is set on each call, not just the old and the new one, so exactly one page is left
// showing whatever the state before. The choice of caption below knows two tabs; a third would
// recolour the account tab's caption.
void OptionMgr::ShowPage(Tabs page) {
  for (int tab = 0; tab < TabCount; ++tab) {
    _SideTab[tab]._Obj->SetShown(tab == page);
    _SideTab[tab]._Sprite->SetSprite(tab == page ? "Side_Tab_ON" : "Side_Tab_OFF");
    _Label[tab == GameOption ? Labels::GameOptionTab : Labels::AccountOptionTab]->SetColor(tab == page ? sideOnColor
                                                                                                       : sideOffColor);
  }
}

void OptionMgr::SetGamePage() {
  _Slider[Sliders::FX]->SetValue(PrefsMgr::Instance()->GetSound("FX"));
  _Slider[Sliders::BGM]->SetValue(PrefsMgr::Instance()->GetSound("BGM"));
  ShowCameraShake();

  const std::string country = ConfigMgr::Instance()->GetCountry();
  _Obj[Objects::NaverCafe]->SetShown(country == "Global");
  // Looks for the country's name inside the list: "Japan" is found at position 7 and gives the
  // Twitter icon, while "Global" is not found and gives the Facebook one.
  _SocialIcon->SetSprite(_TwitterCountry.find(country) != std::string_view::npos ? "Icon_twitter" : "Icon_facebook");
}

void OptionMgr::Slider_FX() { PrefsMgr::Instance()->SetSound("FX", _Slider[Sliders::FX]->Value()); }
void OptionMgr::Slider_BGM() { PrefsMgr::Instance()->SetSound("BGM", _Slider[Sliders::BGM]->Value()); }

// Changes the slider alone; writing to the preferences is the work of Slider_FX and Slider_BGM.
// With a step of 0.1, a plus tap at 0.5 gives about 0.6.
void OptionMgr::StepVolume(Sliders slider, float step) { _Slider[slider]->SetValue(_Slider[slider]->Value() + step); }

void OptionMgr::ChooseCameraShake(int choice) {
  PlayClick();
  // Must be stored before the redraw, because ShowCameraShake reads the choice back from the
  // preferences.
  PrefsMgr::Instance()->SetCameraShakeOnOff(choice);
  ShowCameraShake();
}

void OptionMgr::ShowCameraShake() {
  // The stored number is a choice, not a truth value: 0 means the shake is on and 1 that it is
  // off. Testing it as a bool would turn the setting round.
  const bool on = PrefsMgr::Instance()->GetCameraShakeOnOff() == _CameraShakeOn;
  _Obj[Objects::CameraShakeOn]->SetShown(on);
  _Obj[Objects::CameraShakeOff]->SetShown(!on);
}

void OptionMgr::Click_Language() {
  PlayClick();
  PrefsMgr& prefs = *PrefsMgr::Instance();
  // Steps to the next language and wraps after the last: with five languages, index 4 becomes (4 +
  // 1) % 5 = 0. It has to come before the redraws below, which look their texts up anew.
  prefs.SetLanguage((prefs.GetLanguage() + 1) % ConfigMgr::Instance()->GetLanguageCnt());

  // Labels with a key follow by themselves, and closed screens are filled when they open. The boss fight's panel is
  // redrawn too, or it would go on in the old language until the fight ends.
  if (SystemMgr::Instance()->GetSceneName() == "Stage") StageUIMgr::Instance()->SetScreen();
  // The boss panel need not exist at this moment, hence the test before the call.
  if (BossUIMgr::Instance()) BossUIMgr::Instance()->SetScreen();
  BottomUIMgr::Instance()->LabelSetting();
  BottomUIMgr::Instance()->SetScreen();
  SetScreen();
}

void OptionMgr::Click_Term() {
  PlayClick();
  TermMgr::Instance()->Show(true);
}

void OptionMgr::Click_Prologue() {
  PlayClick();
  // The popup and the bottom bar are both closed before the scene changes.
  Click_Close();
  BottomUIMgr::Instance()->Close();
  SystemMgr::Instance()->MoveScene("Prologue", false);
}

void OptionMgr::Click_Twitter() {
  PlayClick();
  const Settings::Pages& pages = Service<Settings>().pages;
  const std::string country = ConfigMgr::Instance()->GetCountry();
  // The two countries named here are also those in _TwitterCountry, which chooses the icon. A
  // country added to one place needs adding to the other, or icon and page will disagree.
  if (country == "Taiwan") return Service<Device>().OpenPage(pages.socialTaiwan);
  if (country == "Japan") return Service<Device>().OpenPage(pages.socialJapan);
  Service<Device>().OpenPage(pages.social);
}

void OptionMgr::Click_NaverCafe() { Service<Device>().OpenPage(Service<Settings>().pages.forum); }

}  // namespace tenfold
