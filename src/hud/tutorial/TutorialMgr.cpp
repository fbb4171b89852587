#include "hud/tutorial/TutorialMgr.h"

#include "core/base/PopupMgr.h"
#include "features/store/StoreMgr.h"
#include "heroes/detail/SummonEffectMgr.h"
#include "heroes/gacha/GachaEffectMgr.h"
#include "host/platform/Log.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"
#include "hud/bars/StageUIMgr.h"
#include "hud/tutorial/Tutorials.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

using tutorial::Step;
using tutorial::Tutorial;

const LayoutClass<TutorialMgr> kTutorialMgr("TutorialMgr");

bool IsOnScreen(const tutorial::Control& control) {
  const Object* object = control.find();
  return object && object->IsVisible();
}

/// Waits for the control for as long as any screen takes to slide in. Time spent loading a scene does not count.
Routine WaitForControl(tutorial::Control control) {
  constexpr float kPatienceSeconds = 1.5f;
  for (float waited = 0; waited < kPatienceSeconds && !IsOnScreen(control);) {
    if (!Service<Runtime>().IsLoadingScene()) waited += GameClock().RealDelta();
    co_await NextFrame();
  }
}

void KeepTopBarCurrent(bool paused) {
  if (StageUIMgr::Instance()) StageUIMgr::Instance()->SetUpdateContents(paused);
}

}  // namespace

void TutorialMgr::CheckTutorial() {
  if (_SkipTutorial) return;
  const PlayerMgr& player = *PlayerMgr::Instance();
  for (const Tutorial& tutorial : tutorial::AllTutorials()) {
    if (tutorial.stage == player.GetStageFull() && tutorial.rebirths == player.GetResurrection()) CanTutorial(tutorial);
  }
}

void TutorialMgr::CanTutorial(const Tutorial& tutorial) {
  PlayerMgr& player = *PlayerMgr::Instance();
  const std::string name(tutorial.name);
  if (tutorial_ || player.IsDoneTutorial(name)) return;

  LogInfo("Tutorial_Start: {}", name);
  tutorial_ = &tutorial;
  _PlayingTutorial = name;
  script_.clear();
  for (const Step& step : tutorial.script()) script_.insert(script_.end(), step.times, step);
  player.AddTutorial(name, 0);
  player.SetCurTurorial(name);
  TutorialStart();
  PlayTutorial();
}

void TutorialMgr::TutorialStart() {
  holdsClock_ = true;
  GameClock().SetScale(0);
  Open();
  PopupMgr::Instance()->ClearPopup();
  KeepTopBarCurrent(true);
}

// A scene that loads in mid-tutorial sets the clock going.
void TutorialMgr::OnFrame() {
  if (holdsClock_) GameClock().SetScale(0);
}

void TutorialMgr::PlayTutorial() {
  StopRoutine("PlayStep");
  awaitsTap_ = false;
  ClearOverlay();
  const int step = PlayerMgr::Instance()->GetCurTutorialStep();
  if (!script_.HasIndex(step)) return TutorialEnd();
  StartRoutine("PlayStep", PlayStep(script_[step]));
}

Routine TutorialMgr::PlayStep(Step step) {
  if (step.releasesClock) holdsClock_ = false;
  if (step.onEnter) step.onEnter();

  if (step.kind == Step::Kind::Wait || step.kind == Step::Kind::Gift) {
    if (step.seconds > 0) co_await RealSeconds(step.seconds);
    if (step.until) co_await Until(step.until);
    Advance();
  } else if (!step.control.find) {
    Present(step);
  } else {
    // The control may be late, may never come, and may go away again.
    for (;;) {
      co_await WaitForControl(step.control);
      if (!IsOnScreen(step.control)) co_return SkipToTheGifts();
      Present(step);
      while (IsOnScreen(step.control)) co_await NextFrame();
      ClearOverlay();
    }
  }
}

void TutorialMgr::Present(const Step& step) {
  constexpr int kGuideNameText = 89;
  awaitsTap_ = true;
  if (const tutorial::Control& control = step.control; control.find) {
    subject_ = control.find();
    SetObject(control.findCard ? control.findCard() : subject_.Get());
  }
  if (step.kind == Step::Kind::Say) {
    SetBottomDialogue(kGuideNameText, step.text);
  } else if (step.kind == Step::Kind::Remark) {
    OnMiddleDialogue(step.text);
  } else {
    OnTouchIcon(step.kind == Step::Kind::Point);
  }
}

void TutorialMgr::Click_NextStep() {
  if (std::exchange(awaitsTap_, false)) Advance();
}

void TutorialMgr::Advance() {
  PlayerMgr& player = *PlayerMgr::Instance();
  if (const tutorial::Deed leave = script_[player.GetCurTutorialStep()].onLeave) leave();
  player.SetTutorial(_PlayingTutorial);
  PlayTutorial();
}

// Ends a tutorial that has nothing to point at. Its gifts are still due, as it will never be offered again.
void TutorialMgr::SkipToTheGifts() {
  PlayerMgr& player = *PlayerMgr::Instance();
  LogInfo("tutorial {} misses the control of step {}", _PlayingTutorial, player.GetCurTutorialStep());
  PopupMgr::Instance()->ClearPopup();
  const auto isDue = [this](int step) { return !script_.HasIndex(step) || script_[step].kind == Step::Kind::Gift; };
  while (!isDue(player.GetCurTutorialStep())) player.SetTutorial(_PlayingTutorial);
  PlayTutorial();
}

void TutorialMgr::TutorialEnd() {
  const Tutorial& ended = *std::exchange(tutorial_, nullptr);
  holdsClock_ = false;
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  NetworkMgr::Instance()->UpdateTuto(std::exchange(_PlayingTutorial, {}));
  PopupMgr::Instance()->ClearPopup();
  KeepTopBarCurrent(false);
  StoreMgr::Instance()->_IsGachaFree = false;
  if (ended.milestone) SystemMgr::Instance()->Tracker_TutorialState(*ended.milestone);

  // By the chain's own stage, which the player may have left behind while the game ran.
  for (const Tutorial& next : tutorial::AllTutorials()) {
    if (next.stage == ended.stage && next.rebirths == ended.rebirths) CanTutorial(next);
  }
  if (!tutorial_) Click_Close();
}

void TutorialMgr::Interrupt() {
  if (!std::exchange(tutorial_, nullptr)) return;
  StopRoutine("PlayStep");
  _PlayingTutorial.clear();
  awaitsTap_ = false;
  holdsClock_ = false;
  GameClock().SetScale(1);
  StoreMgr::Instance()->_IsGachaFree = false;
  // The reveal of a free summon is not on the popup stack, and would stay over the title.
  if (GachaEffectMgr::Instance()->_IsPlay) {
    SummonEffectMgr::Instance()->Close();
    GachaEffectMgr::Instance()->Click_OK();
  }
  Click_Close();
}

}  // namespace tenfold
