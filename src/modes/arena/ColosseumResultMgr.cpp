/*
 * Opens a popup that shows one of two layout objects, for a win or a loss, and hides the other.
 */
#include "modes/arena/ColosseumResultMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {
const LayoutClass<ColosseumResultMgr> kColosseumResultMgr("ColosseumResultMgr");
}  // namespace

void ColosseumResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Win", _Win);
  layout.Field("_Lose", _Lose);
}

void ColosseumResultMgr::Show(bool _IsWin) {
  Open();
  _Win->SetShown(_IsWin);
  _Lose->SetShown(!_IsWin);
}

}  // namespace tenfold
