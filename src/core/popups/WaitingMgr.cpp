/*
 * Animates the runner and the dots after a message with one endless routine, which Show restarts
 * and Close stops. The step counter drives both, so they advance together.
 */
#include "core/popups/WaitingMgr.h"

#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {

const LayoutClass<WaitingMgr> kWaitingMgr("WaitingMgr");

constexpr int kRunFrames = 3;
constexpr int kMostDots = 3;
constexpr float kStepSeconds = 0.2f;

}  // namespace

void WaitingMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Dance", _Dance);
  layout.Field("_Loading", _Loading);
  layout.Field("animCharacter", animCharacter);
  layout.Field("animCharPositions", animCharPositions);
}

void WaitingMgr::Show(int _Msg, Positions position, bool showText) {
  _SystemMsg = _Msg;
  Open();
  // Reset before the routine starts, so each show begins at frame 0 without dots.
  _WaitingState = 0;
  animCharacter->SetPosition(animCharPositions[position]->position);
  _Loading->SetShown(showText);
  RestartRoutine("WaitingStart", WaitingStart());
}

void WaitingMgr::Close() {
  NormalPopup::Close();
  // The loop has no end of its own and would go on stepping behind a closed popup.
  StopRoutine("WaitingStart");
}

Routine WaitingMgr::WaitingStart() {
  for (;;) {
    // Frames repeat every 3 steps and dots every 4: step 3 gives frame 0 with three dots, step 4
    // frame 1 with none.
    _Dance->SetSprite(Format("Run_animation{0}", _WaitingState % kRunFrames));
    _Loading->SetText(CSVMgr::GetSystemMsg(_SystemMsg) + std::string(_WaitingState % (kMostDots + 1), '.'));
    ++_WaitingState;
    co_await RealSeconds(kStepSeconds);
  }
}

}  // namespace tenfold
