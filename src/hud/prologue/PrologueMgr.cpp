#include "hud/prologue/PrologueMgr.h"

#include "core/base/PopupMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "hud/prologue/PrologueTextMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<PrologueMgr> kPrologueMgr("PrologueMgr");
const LayoutClass<PrologueMgr::Element> kElement("ProloguePicture");

}  // namespace

void PrologueMgr::Element::Bind(Binder& layout) { layout.Setting("showTime", _ShowTime); }

void PrologueMgr::Bind(Binder& layout) {
  layout.Field("_Elements", _Elements);
  layout.Field("_SkipButton", _SkipButton);
  layout.Setting("hideSkipInTestMode", _HideSkipInTestMode);
  layout.Handler("Click_Skip", &PrologueMgr::Click_Skip);
}

void PrologueMgr::OnWake() {
  SingleTon::OnWake();
  for (const Ref<Element>& element : _Elements) element->Owner().SetShown(false);
  _SkipButton->SetShown(!SystemMgr::Instance() && !_HideSkipInTestMode);
}

void PrologueMgr::OnStart() {
  // Without the game (a scene loaded on its own) there is no player whose play speed to take.
  if (PlayerMgr::Instance()) GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  StartRoutine("SkipButtonActive", SkipButtonActive());
  StartRoutine("PrologueStart", PrologueStart());
}

Routine PrologueMgr::SkipButtonActive() {
  constexpr float kSecondsWithoutSkip = 1.5f;
  _SkipButton->SetShown(false);
  co_await GameSeconds(kSecondsWithoutSkip);
  _SkipButton->SetShown(true);
}

Routine PrologueMgr::PrologueStart() {
  PrologueTextMgr::Instance()->Play();
  for (int i = 0; i < _Elements.Count(); ++i) {
    if (i > 0) _Elements[i - 1]->Owner().SetShown(false);
    _Elements[i]->Owner().SetShown(true);
    for (float shown = 0; shown <= _Elements[i]->_ShowTime && !_Skip; shown += GameClock().Delta()) {
      co_await NextFrame();
    }
  }
  // The last picture stays for as long as the captions do.
  while (PrologueTextMgr::Instance()->GetIsPlaying() && !_Skip) co_await NextFrame();
  // The story is told in six pictures, and the sixth is the one that closes it.
  constexpr int kClosingPicture = 5;
  _Elements[kClosingPicture]->Owner().SetShown(false);

  // Without the game around it the scene stays on its last picture.
  if (PrefsMgr::Instance()) PrefsMgr::Instance()->SetPrologueShowed(true);
  if (!SystemMgr::Instance()) co_return;
  PopupMgr::Instance()->ClearPopup();  // The question whether to skip may still be open.
  SystemMgr::Instance()->MoveScene(PlayerMgr::Instance()->_FairyWorkTime != 0 ? "OfflineReward" : "Stage", false);
}

void PrologueMgr::Click_Skip() {
  constexpr int kSkipQuestionText = 106;
  PlayClick();
  AskToConfirm(kSkipQuestionText, {this, &PrologueMgr::SkipOK});
}

void PrologueMgr::SkipOK() {
  _Skip = true;
  _SkipButton->SetShown(false);
  PrologueTextMgr::Instance()->Stop();
}

}  // namespace tenfold
