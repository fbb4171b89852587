/*
 * Fills the two labels of a popup from the text table each time it is shown, and closes it on a
 * click.
 */
#include "heroes/gacha/GachaTermMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<GachaTermMgr> kGachaTermMgr("GachaTermMgr");

constexpr int kTermsText = 2385;

}  // namespace

void GachaTermMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Handler("Click_Close", &GachaTermMgr::Click_Close);
}

void GachaTermMgr::Show() {
  // The texts are set before Open, so the popup does not open with stale captions.
  SetScreen();
  Open();
}

void GachaTermMgr::SetScreen() {
  _Label[Terms]->SetText(TextOf(kTermsText));
  _Label[CloseCaption]->SetText(TextOf(kOkText));
}

void GachaTermMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
