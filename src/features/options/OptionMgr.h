#pragma once

#include <string>
#include <vector>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;
class Slider;
class Sprite;
class TextField;
struct SignInResult;

/// The options: a page for the game (volumes, language, screen shake) and one for the account (linking, coupons,
/// leaving). Each choice is stored at once; a change of account takes effect through a restart at the title.
class OptionMgr final : public NormalPopup<OptionMgr> {
 public:
  void Show();
  void SetScreen();
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum Tabs { GameOption, AccountOption, TabCount };
  // clang-format off
  enum class Labels {
    Title, GameOptionTab, AccountOptionTab, ServerName, Version, FX, BGM, CameraShake, Language, LanguageData, Term,
    Prologue, Login, Coupon, CouponSubmit, UUID, UUIDData, UUIDCopy, Link, LogOut, SignOut,
    StoreService,  // the caption of the button that links the store's sign-in service
    Count
  };
  enum class Objects {
    CameraShakeOn, CameraShakeOff, Coupon, LogOut, SignOut, Link, Social, NaverCafe, FacebookBack, GoogleAppleBack, Count
  };
  // clang-format on
  enum class Sliders { FX, BGM, Count };

  struct SideTab {
    Ref<Object> _Obj;  // Its page.
    Ref<Sprite> _Sprite;
  };

  static constexpr float volumeValue = 0.1f;
  static constexpr int _CameraShakeOn = 0;
  static constexpr int _CameraShakeOff = 1;

  void ShowPage(Tabs page);
  void Click_GameOption() { ShowPage(GameOption); }
  void Click_AccountOption() { ShowPage(AccountOption); }

  // ---- The game's page (OptionMgr.cpp) ----

  void SetGamePage();
  void ShowCameraShake();
  void StepVolume(Sliders slider, float step);
  void ChooseCameraShake(int choice);
  void Slider_FX();
  void Slider_BGM();
  void FX_Minus() { StepVolume(Sliders::FX, -volumeValue); }
  void FX_Plus() { StepVolume(Sliders::FX, volumeValue); }
  void BGM_Minus() { StepVolume(Sliders::BGM, -volumeValue); }
  void BGM_Plus() { StepVolume(Sliders::BGM, volumeValue); }
  void Click_CameraShakeOn() { ChooseCameraShake(_CameraShakeOn); }
  void Click_CameraShakeOff() { ChooseCameraShake(_CameraShakeOff); }
  void Click_Language();
  void Click_Term();
  void Click_Prologue();
  void Click_Twitter();
  void Click_NaverCafe();

  // ---- The account's page (AccountOptions.cpp) ----

  void SetAccountPage();
  void Click_Copy();
  void Click_Coupon();
  void Click_GoogleApple();
  void Click_Facebook();
  void Google_AuthBack(const SignInResult& result);
  void Apple_AuthBack(const SignInResult& result);
  void Facebook_AuthBack(const SignInResult& result);
  void Click_LogOut();
  void Click_Out();
  void OutOK();
  void ChangeLogin(const std::string& type, const std::string& id);
  Routine RestartWhenSaved();

  Array<Ref<Label>, static_cast<size_t>(Labels::Count)> _Label;
  Array<Ref<Object>, static_cast<size_t>(Objects::Count)> _Obj;
  Array<Ref<Slider>, static_cast<size_t>(Sliders::Count)> _Slider;
  Array<SideTab, TabCount> _SideTab;
  Ref<Sprite> _Sprite;  // The sign of the store's sign-in service.
  Ref<Sprite> _SocialIcon;
  Ref<TextField> _Input;
  const std::vector<std::string> _Permissions{"email", "public_profile", "user_friends"};
};

}  // namespace tenfold
