/*
 * Opens the box with its callback and four texts, and runs the callback after a click has closed
 * it. Title and button are given as text ids, the body as finished text and the amount as a number
 * that is formatted here.
 */
#include "core/popups/TransparentButtonMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<TransparentButtonMgr> kTransparentButtonMgr("TransparentButtonMgr");

}  // namespace

void TransparentButtonMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Handler("Click_Close", &TransparentButtonMgr::Click_Close);
}

void TransparentButtonMgr::Show(Action onFinished, int buttonLanguage, int titleLanguage, const std::string& info,
                                double itemValue) {
  Open();
  _OnFinished = std::move(onFinished);
  _Label[Title]->SetText(TextOf(titleLanguage));
  _Label[Info]->SetText(info);
  _Label[Button]->SetText(TextOf(buttonLanguage));
  _Label[ItemValue]->SetText(SystemMgr::GetDoubleString(itemValue, false));
}

void TransparentButtonMgr::Click_Close() {
  PlayClick();
  // Close comes between this test and the callback, so the state is saved first; a click on a
  // closed box runs nothing.
  const bool wasOpen = isOpen;
  Close();
  if (wasOpen) _OnFinished();
}

}  // namespace tenfold
