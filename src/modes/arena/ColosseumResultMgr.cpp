#include "modes/arena/ColosseumResultMgr.h"

#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "modes/arena/ColosseumMgr.h"

namespace tenfold {
namespace {
const LayoutClass<ColosseumResultMgr> kColosseumResultMgr("ColosseumResultMgr");
}  // namespace

void ColosseumResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Win", _Win);
  layout.Field("_Lose", _Lose);
  layout.Field("_Points", _Points);
}

void ColosseumResultMgr::Show(bool isWin) {
  constexpr int kPointsWonText = 3703;
  Open();
  _Win->SetShown(isWin);
  _Lose->SetShown(!isWin);
  _Points->SetText(Format(TextOf(kPointsWonText), ColosseumMgr::Instance()->GetWinPoint()));
}

}  // namespace tenfold
