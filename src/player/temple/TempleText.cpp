#include "player/temple/TempleText.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "hud/tutorial/TutorialMgr.h"

namespace tenfold {
namespace {

const LayoutClass<TempleText> kTempleText("TempleText");

constexpr int kSpeakerText = 1761;

}  // namespace

void TempleText::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Handler("Click_Next", &TempleText::Click_Next);
}

void TempleText::Show(Action onFinished, List<int> texts) {
  _OnFinished = std::move(onFinished);
  _Text = std::move(texts);
  _Num = 0;
  Open();
  SetScreen();
}

void TempleText::SetScreen() {
  _Label[Speaker]->SetText(TextOf(kSpeakerText));
  _Label[Speech]->SetText(TextOf(_Text[_Num]));
}

void TempleText::Click_Next() {
  PlayClick();
  if (++_Num < _Text.Count()) return SetScreen();
  Close();
  if (_OnFinished) return _OnFinished();
  AdvanceTempleTutorial();
}

void AdvanceTempleTutorial() {
  const Ref<TutorialMgr>& tutorial = TutorialMgr::Instance();
  if (tutorial && tutorial->IsShowing()) tutorial->Click_NextStep();
}

}  // namespace tenfold
