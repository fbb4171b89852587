/*
 * Opens the overview of towns and fills a card for each row of the exploration sheet, after which
 * each card looks after itself.
 */
#include "features/exploration/ExplorationMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "features/exploration/ExplorationItem.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<ExplorationMgr> kExplorationMgr("ExplorationMgr");

constexpr int kTitleText = 2009;

}  // namespace

void ExplorationMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Item", _Item);
  layout.Handler("Click_Close", &ExplorationMgr::Click_Close);
}

void ExplorationMgr::Show() {
  Open();
  _Label->SetText(TextOf(kTitleText));
  // The town number is also the card's index, so the layout has to bind at least as many cards as
  // the sheet has rows.
  for (int town = 0; town < CSVMgr::Instance()->GetExplorationCnt(); ++town) _Item[town]->SetItem(town);
}

void ExplorationMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
