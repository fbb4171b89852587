#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

class Animator;
class Label;
class Sprite;

/// The bonus game that may break out once in a boss fight: stop the reel for a multiplier, then tap for five seconds.
/// It runs on real time while the fight goes on, and its gold is paid only for a win.
class FeverMgr final : public SingleTon<FeverMgr> {
 public:
  void Bind(Binder& layout) override;
  void OnFrame() override;

  /// 0 until the tapping is over.
  double GetFeverGold() const { return ResultGold; }
  void FeverSet();

 private:
  void CheckTrigger();
  void SetFeverRate(bool isDefault);
  void Click_SlotMachineStopButton();
  void EndFever();
  Routine FeverStart();
  Routine FeverTimeEnd();
  void CountTap(glm::vec2 point);
  Routine GoldSoundDelayRelease();
  double GoldSoFar() const;
  void ShowScore();

  bool FeverTimeCheck = false;  // the fight's one roll has been made
  bool FeverTime = false;       // taps count
  bool ClickStopButton = false;
  bool GoldSound_Delay = false;
  int FeverTouchCount = 0;
  int FeverRate = 0;  // the multiplier less one
  int FeverType = 0;  // the reel's face, which changes nothing: 1 is the happy one
  int GoldPoint = 0;  // the next coin burst to use
  double ResultGold = 0;
  glm::vec2 pointer_{0};  // where the pointer was last seen

  Ref<Object> Obj_Fever;
  Ref<Object> Obj_FeverValue;
  Ref<Animator> _FeverResultWindow;
  Ref<Label> _SlotMachineTitmeText;
  Ref<Sprite> _LastFeverBoxSprite;
  Ref<Label> _LastRateBoxText;
  Ref<Object> _FeverStart;
  Ref<Object> _FeverTouchIconObject;
  Ref<Label> _FeverRateText;
  Ref<Label> _FeverTouchCountText;
  Ref<Object> Coin_Rain;
  List<Ref<Animator>> GoldEffect;
};

}  // namespace tenfold
