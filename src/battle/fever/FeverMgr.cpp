/*
 * Runs a bonus round on top of a fight. OnFrame watches the first enemy's health until the one
 * roll is made, and a winning roll opens the reel through FeverSet. The stop button draws the
 * result and triggers the "Stop" animation, and the layout's EndFever handler then starts the
 * timed part. While FeverTime is set, OnFrame turns input into taps. FeverTimeEnd closes the round
 * and stores the gold in ResultGold.
 */
#include "battle/fever/FeverMgr.h"

#include "battle/effects/EffectMgr.h"
#include "battle/fever/Reel.h"
#include "battle/field/Battle.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/Random.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Animator.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "host/ui/Widget.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<FeverMgr> kFeverMgr("FeverMgr");

constexpr float BossHPCheckLevel = 0.7f;
constexpr int FeverSuccess = 59;  // the lowest winning roll of 0 to 99
constexpr float FeverResultWaitSec = 1;
constexpr float FeverTimeSec = 5;

enum Sound { kReelSound = 133, kTappingSound = 134, kCoinSound = 135 };

void Play(Sound sound) { ResourceMgr::Instance()->PlaySound("FX", sound); }

}  // namespace

void FeverMgr::Bind(Binder& layout) {
  layout.Field("Obj_Fever", Obj_Fever);
  layout.Field("Obj_FeverValue", Obj_FeverValue);
  layout.Field("_FeverResultWindow", _FeverResultWindow);
  layout.Field("_SlotMachineTitmeText", _SlotMachineTitmeText);
  layout.Field("_LastFeverBoxSprite", _LastFeverBoxSprite);
  layout.Field("_LastRateBoxText", _LastRateBoxText);
  layout.Field("_FeverStart", _FeverStart);
  layout.Field("_FeverTouchIconObject", _FeverTouchIconObject);
  layout.Field("_FeverRateText", _FeverRateText);
  layout.Field("_FeverTouchCountText", _FeverTouchCountText);
  layout.Field("Coin_Rain", Coin_Rain);
  layout.Field("GoldEffect", GoldEffect);
  layout.Handler("Click_SlotMachineStopButton", &FeverMgr::Click_SlotMachineStopButton);
  layout.Handler("EndFever", &FeverMgr::EndFever);
}

void FeverMgr::OnFrame() {
  if (PlayerMgr::Instance()->GetResurrection() <= 0) return SetEnabled(false);
  if (!FeverTimeCheck) CheckTrigger();
  if (!FeverTime) return;
  // One tap a frame for whatever went down in it, key or pointer, at the pointer's place.
  bool tapped = false;
  // Text, submit and erase events move no pointer, so a key tap bursts at the last known place. A
  // pointer move updates the place but is no tap.
  for (const InputEvent& event : Service<Runtime>().Input()) {
    using enum InputEvent::Kind;
    if (event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp) pointer_ = event.position;
    tapped |= event.kind == PointerDown || event.kind == Text || event.kind == Submit || event.kind == Erase;
  }
  if (tapped) CountTap(pointer_);
  ShowScore();
}

void FeverMgr::CheckTrigger() {
  const UnitMgr& units = *UnitMgr::Instance();
  // Returning here leaves FeverTimeCheck unset, so the check is repeated on the next frame.
  if (Battle::Instance()->GetState() != Battle::GameState::Battle || units.GetEnemyListCnt() == 0) return;
  const EnemyMgr& boss = *units.GetEnemyList(0);
  if (boss.GetRemainHP() > boss.GetMaxHP() * BossHPCheckLevel) return;

  // Set before the roll, so that a losing roll is final too. Rolls of 59 to 99 win, which is 41 in
  // 100.
  FeverTimeCheck = true;
  if (Service<Random>().Int(0, 100) >= FeverSuccess) FeverSet();
}

void FeverMgr::FeverSet() {
  constexpr int kTitleText = 2405;
  BottomUIMgr::Instance()->Click_SideBlackBG();
  // Set here as well, because FeverSet is public: a direct call also uses up the fight's roll.
  FeverTimeCheck = true;
  FeverTime = false;
  FeverTouchCount = 0;
  _SlotMachineTitmeText->SetText(TextOf(kTitleText));
  SetFeverRate(true);
  Obj_Fever->SetShown(true);
  _FeverResultWindow->Owner().SetShown(true);
  Obj_FeverValue->SetShown(true);
  Play(kReelSound);
}

void FeverMgr::SetFeverRate(bool isDefault) {
  // Eight of the eleven entries give x1, two give x2 and one gives x3.
  static constexpr Array<int, 11> kRates{{0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0}};
  FeverType = isDefault ? 0 : Service<Random>().Int(0, 2);
  FeverRate = isDefault ? 0 : kRates[Service<Random>().Int(0, kRates.Count())];
  _LastFeverBoxSprite->SetSprite(ReelFace(FeverType));
  _LastRateBoxText->SetText(ReelMultiplier(FeverRate));
}

void FeverMgr::Click_SlotMachineStopButton() {
  PlayClick();
  // Only the first press draws; later ones just click. The flag also lifts the payout in
  // GoldSoFar.
  if (std::exchange(ClickStopButton, true)) return;
  SetFeverRate(false);
  _FeverResultWindow->SetTrigger("Stop");
}

void FeverMgr::EndFever() { RestartRoutine("FeverStart", FeverStart()); }

Routine FeverMgr::FeverStart() {
  // These waits run on real time, so the play speed does not shorten the round.
  co_await RealSeconds(FeverResultWaitSec);
  _FeverResultWindow->Owner().SetShown(false);
  for (const auto& object : {_FeverStart, _FeverTouchIconObject, Coin_Rain}) object->SetShown(true);
  // Effects are kept off the tapping area until FeverTimeEnd lifts this with nullopt.
  EffectMgr::Instance()->KeepClear(
      Rect::Around(glm::vec2(_FeverStart->WorldPosition()), _FeverStart->Get<Widget>().size));
  Play(kTappingSound);
  FeverTime = true;
  _FeverRateText->SetText(ReelMultiplier(FeverRate));
  co_await FeverTimeEnd();
}

Routine FeverMgr::FeverTimeEnd() {
  co_await RealSeconds(FeverTimeSec);
  FeverTime = false;
  for (const auto& object : {_FeverStart, _FeverTouchIconObject, Coin_Rain}) object->SetShown(false);
  EffectMgr::Instance()->KeepClear(std::nullopt);
  // Taken after FeverTime is cleared, so the tap count is final. OnFrame has stopped refreshing
  // the score by now, hence the last ShowScore.
  ResultGold = GoldSoFar();
  ShowScore();
}

// The bursts are used in turn, so quick taps can overlap: with three of them the order is 0, 1, 2,
// 0. The list must not be empty, since its count is the divisor.
void FeverMgr::CountTap(glm::vec2 point) {
  Animator& burst = *GoldEffect[GoldPoint];
  GoldPoint = (GoldPoint + 1) % GoldEffect.Count();
  burst.Owner().SetWorldPosition({point, 0});
  burst.Owner().SetShown(true);
  burst.Play("Burst");

  // Limits the coin sound to one in 0.09 seconds; taps in between still count and burst.
  if (!std::exchange(GoldSound_Delay, true)) {
    Play(kCoinSound);
    StartRoutine("GoldSoundDelayRelease", GoldSoundDelayRelease());
  }
  ++FeverTouchCount;
}

Routine FeverMgr::GoldSoundDelayRelease() {
  co_await RealSeconds(0.09f);
  GoldSound_Delay = false;
}

// With a reward of 1000 and 30 taps, cycles is 30000. A reel stopped on x2 gives 30000 / 100 * 2 =
// 600, and one never stopped gives 30.
double FeverMgr::GoldSoFar() const {
  const double cycles = PlayerMgr::Instance()->GetFairyReward() * FeverTouchCount;
  return ClickStopButton ? cycles / 100 * (FeverRate + 1) : cycles / 1000;
}

void FeverMgr::ShowScore() {
  _FeverTouchCountText->SetText(ToText(FeverTouchCount));
  _FeverRateText->SetText(SystemMgr::GetDoubleString(GoldSoFar(), false));
}

}  // namespace tenfold
