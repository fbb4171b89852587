/*
 * Pages through a list of text ids: BeginSpeech shows the first, so the list must not be empty,
 * and TurnPage shows the next until none is left. Running _OnFinished is left to the popup.
 */
#include "core/widgets/GuideSpeech.h"

#include "core/sheets/TextLookup.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"

namespace tenfold {

void GuideSpeech::BindSpeech(Binder& layout) { layout.Field("_Label", _Label); }

void GuideSpeech::BeginSpeech(Action onFinished, List<int> texts) {
  _OnFinished = std::move(onFinished);
  _Text = std::move(texts);
  _Num = 0;
  SetScreen();
}

bool GuideSpeech::TurnPage() {
  if (!_Text.HasIndex(_Num + 1)) return false;
  ++_Num;
  SetScreen();
  return true;
}

void GuideSpeech::SetScreen() {
  constexpr int kSpeakerText = 1761;
  _Label[Speaker]->SetText(TextOf(kSpeakerText));
  _Label[Speech]->SetText(TextOf(_Text[_Num]));
}

}  // namespace tenfold
