#include "player/offline/OfflineRewardText.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<OfflineRewardText> kOfflineRewardText("OfflineRewardText");

constexpr int kSpeakerText = 1761;

}  // namespace

void OfflineRewardText::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Handler("Click_Next", &OfflineRewardText::Click_Next);
}

void OfflineRewardText::Show(Action onFinished, List<int> texts) {
  _OnFinished = std::move(onFinished);
  _Text = std::move(texts);
  _Num = 0;
  Open();
  SetScreen();
}

void OfflineRewardText::SetScreen() {
  _Label[Speaker]->SetText(TextOf(kSpeakerText));
  _Label[Speech]->SetText(TextOf(_Text[_Num]));
}

void OfflineRewardText::Click_Next() {
  PlayClick();
  if (++_Num < _Text.Count()) return SetScreen();
  Close();
  _OnFinished();
}

}  // namespace tenfold
