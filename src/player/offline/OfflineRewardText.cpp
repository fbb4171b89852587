/*
 * Shows a speech page by page: each click turns a page, and the click after the last one closes
 * the popup and reports back.
 */
#include "player/offline/OfflineRewardText.h"

#include "core/device/ResourceMgr.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<OfflineRewardText> kOfflineRewardText("OfflineRewardText");

}  // namespace

void OfflineRewardText::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  BindSpeech(layout);
  layout.Handler("Click_Next", &OfflineRewardText::Click_Next);
}

void OfflineRewardText::Show(Action _OnFinished, List<int> _Text) {
  Open();
  BeginSpeech(std::move(_OnFinished), std::move(_Text));
}

void OfflineRewardText::Click_Next() {
  PlayClick();
  if (TurnPage()) return;
  Close();
  // Called last, when this popup is already closed, so the action can open the next.
  _OnFinished();
}

}  // namespace tenfold
