/*
 * Shows pages of temple speech, then runs the action given to Show or, without one, advances the
 * tutorial.
 */
#include "player/temple/TempleText.h"

#include "core/device/ResourceMgr.h"
#include "host/runtime/markup/Binder.h"
#include "hud/tutorial/TutorialMgr.h"

namespace tenfold {
namespace {

const LayoutClass<TempleText> kTempleText("TempleText");

}  // namespace

void TempleText::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  BindSpeech(layout);
  layout.Field("_Obj", _Obj);
  layout.Handler("Click_Next", &TempleText::Click_Next);
}

void TempleText::Show(Action _OnFinished, List<int> _Text) {
  Open();
  BeginSpeech(std::move(_OnFinished), std::move(_Text));
}

void TempleText::Click_Next() {
  PlayClick();
  if (TurnPage()) return;
  // Closing comes first because the action may show this text again, and a later Close would hide
  // it.
  Close();
  if (_OnFinished) return _OnFinished();
  AdvanceTempleTutorial();
}

void AdvanceTempleTutorial() {
  const Ref<TutorialMgr>& tutorial = TutorialMgr::Instance();
  // Without a tutorial on show this does nothing, so callers need no check.
  if (tutorial && tutorial->IsShowing()) tutorial->Click_NextStep();
}

}  // namespace tenfold
