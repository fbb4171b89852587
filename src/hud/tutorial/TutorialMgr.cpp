#include "hud/tutorial/TutorialMgr.h"

#include <algorithm>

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

void TutorialMgr::OnWake() {
  NormalPopup::OnWake();
  _PlayerMgr = PlayerMgr::Instance();
}

void TutorialMgr::CheckTutorial() {
  constexpr int kRebirthStage = 50;
  if (_SkipTutorial) return;
  const PlayerMgr& player = *_PlayerMgr;
  if (player.GetStageFull() == kRebirthStage) LogInfo("환생스테이지");
  for (const Tutorial& tutorial : tutorial::AllTutorials()) {
    if (tutorial.stage == player.GetStageFull() && tutorial.rebirths == player.GetResurrection()) {
      CanTutorial(tutorial.name);
    }
  }
}

void TutorialMgr::CanTutorial(std::string_view tutorialName) {
  PlayerMgr& player = *_PlayerMgr;
  const std::string name(tutorialName);
  if (tutorial_ || player.IsDoneTutorial(name)) return;
  const Tutorial& tutorial = *std::ranges::find(tutorial::AllTutorials(), tutorialName, &Tutorial::name);

  tutorial_ = &tutorial;
  _PlayingTutorial = name;
  LogInfo("Tutorial_Start: {}", name);
  script_.clear();
  for (const Step& step : tutorial.script()) script_.insert(script_.end(), step.times, step);
  player.AddTutorial(name, 0);
  player.SetCurTurorial(name);
  TutorialStart();
  // Its end reports the milestone and offers the rest of its chain, by the chain's own stage, which the player may have
  // left behind while the game ran.
  if (tutorial.milestone) {
    _TutorialEndAction = [milestone = *tutorial.milestone, stage = tutorial.stage, rebirths = tutorial.rebirths, this] {
      SystemMgr::Instance()->Tracker_TutorialState(milestone);
      for (const Tutorial& next : tutorial::AllTutorials()) {
        if (next.stage == stage && next.rebirths == rebirths) CanTutorial(next.name);
      }
    };
  }
  PlayTutorial();
}

void TutorialMgr::TutorialStart() {
  holdsClock_ = true;
  GameClock().SetScale(0);
  Open();
  _TutorialEndAction = nullptr;
  PopupMgr::Instance()->ClearPopup();
  KeepTopBarCurrent(true);
}

// A scene that loads in mid-tutorial sets the clock going.
void TutorialMgr::OnFrame() {
  if (holdsClock_) GameClock().SetScale(0);
}

std::string TutorialMgr::RoutineName() const { return _PlayingTutorial + "Tutorial"; }

// What the last step showed stays until the next step shows something else, even while that step waits.
void TutorialMgr::PlayTutorial() {
  StopRoutine(RoutineName());
  _TutorialTouchAction = nullptr;
  const int step = _PlayerMgr->GetCurTutorialStep();
  if (!script_.HasIndex(step)) return TutorialEnd();
  StartRoutine(RoutineName(), PlayStep(script_[step]));
}

// A step moves the counter on as soon as it has run, so that the next start, by a tap, a closed box or the step's own
// wait, plays the step after it.
Routine TutorialMgr::PlayStep(Step step) {
  PlayerMgr& player = *_PlayerMgr;
  const std::string name = _PlayingTutorial;
  if (step.releasesClock) holdsClock_ = false;
  if (step.onEnter) step.onEnter();

  switch (step.kind) {
    case Step::Kind::Passed:
      player.SetTutorial(name);
      co_return PlayTutorial();
    case Step::Kind::Wait:
      ClearOverlay();
      co_await WaitOut(step.seconds, step.until);
      // It plays the next step at once, and passes over the one after it.
      player.SetTutorial(name);
      PlayTutorial();
      co_return player.SetTutorial(name);
    case Step::Kind::Gift:
      ClearOverlay();
      player.SetTutorial(name);
      co_await Until(step.until);
      if (step.onLeave) step.onLeave();
      co_return PlayTutorial();
    default:
      break;
  }

  if (!step.control.find) {
    Present(step);
    co_return player.SetTutorial(name);
  }
  if (step.seconds > 0) co_await WaitOut(step.seconds, step.until);
  // The control may be late, may never come, and may go away again. Until it is there, nothing of the last step is
  // left to be tapped, as a tap would only start the search again.
  if (!IsOnScreen(step.control)) ClearOverlay();
  for (bool isCounted = false;; ClearOverlay()) {
    co_await WaitForControl(step.control);
    if (!IsOnScreen(step.control)) co_return SkipToTheGifts();
    Present(step);
    if (!std::exchange(isCounted, true)) player.SetTutorial(name);
    while (IsOnScreen(step.control)) co_await NextFrame();
  }
}

// On real time while the game is paused, and on game time once a step has given it back.
Routine TutorialMgr::WaitOut(float seconds, tutorial::Condition until) {
  if (until) co_await Until(until);
  if (seconds > 0 && holdsClock_) co_await RealSeconds(seconds);
  if (seconds > 0 && !holdsClock_) co_await GameSeconds(seconds);
}

void TutorialMgr::Present(const Step& step) {
  constexpr int kGuideNameText = 89;
  ClearOverlay(step.hidesLifted);
  if (step.tapArea) tapArea_ = *step.tapArea;
  _TutorialTouchAction = step.onLeave;
  if (const tutorial::Control& control = step.control; control.find) {
    subject_ = control.find();
    // A remark is placed beside its subject and leaves it where it is, under the shade.
    if (step.kind != Step::Kind::Remark) SetObject(control.findCard ? control.findCard() : subject_.Get());
  }
  if (step.kind == Step::Kind::Say) {
    SetBottomDialogue(kGuideNameText, step.text);
  } else if (step.kind == Step::Kind::Remark) {
    OnMiddleDialogue(step.text, subject_->WorldPosition(), glm::vec3(step.correction, 0));
  } else {
    const glm::vec3 own(step.correction, 0);
    const glm::vec3 correction = step.aim == Step::Aim::AtHeroSlot ? _HeroCorrection
                                 : step.aim == Step::Aim::Own      ? own
                                                                   : _ButtonCorrection;
    OnTouchIcon(correction, step.kind == Step::Kind::Point);
  }
}

void TutorialMgr::Click_NextStep() {
  if (!tutorial_) return;
  if (const tutorial::Deed touched = std::exchange(_TutorialTouchAction, nullptr)) touched();
  PlayTutorial();
}

// Ends a tutorial that has nothing to point at. Its gifts are still due, as it will never be offered again.
void TutorialMgr::SkipToTheGifts() {
  PlayerMgr& player = *_PlayerMgr;
  LogInfo("tutorial {} misses the control of step {}", _PlayingTutorial, player.GetCurTutorialStep());
  PopupMgr::Instance()->ClearPopup();
  const auto isDue = [this](int step) { return !script_.HasIndex(step) || script_[step].kind == Step::Kind::Gift; };
  while (!isDue(player.GetCurTutorialStep())) player.SetTutorial(_PlayingTutorial);
  PlayTutorial();
}

void TutorialMgr::TutorialEnd() {
  tutorial_ = nullptr;
  holdsClock_ = false;
  GameClock().SetScale(_PlayerMgr->GetPlaySpeed());
  NetworkMgr::Instance()->UpdateTuto(_PlayingTutorial);
  PopupMgr::Instance()->ClearPopup();
  KeepTopBarCurrent(false);
  _PlayingTutorial.clear();
  StoreMgr::Instance()->_IsGachaFree = false;
  // A copy, as the successor's start drops the action that starts it.
  if (const tutorial::Deed endAction = _TutorialEndAction) endAction();
  // Also when the successor has been finished already, so that the shade never stays over a game nobody plays.
  if (!tutorial_) Click_Close();
}

void TutorialMgr::Interrupt() {
  if (!std::exchange(tutorial_, nullptr)) return;
  StopRoutine(RoutineName());
  _PlayingTutorial.clear();
  _TutorialTouchAction = nullptr;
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
