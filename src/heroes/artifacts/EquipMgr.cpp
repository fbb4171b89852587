/*
 * Gathers the ids of the equipped artifacts and shows them in a fixed row of cells. SetScreen does
 * the whole refresh, both when the popup opens and after a cell takes its artifact off.
 */
#include "heroes/artifacts/EquipMgr.h"

#include <algorithm>

#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<EquipMgr> kEquipMgr("EquipMgr");

constexpr int kTitleText = 12;
constexpr int kOwnedText = 2600;

}  // namespace

void EquipMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Labels", _Labels);
}

void EquipMgr::Show() {
  Open();
  BottomUIMgr::Instance()->CurUICloseAction.Add({this, &EquipMgr::Close});
  SetScreen();
}

void EquipMgr::SetScreen() {
  // The cells read this list while they draw, so it is rebuilt before the scroll is shown.
  SetArtifactIDX();
  _DynamicScroll[0]->ShowFromStart(kCellCount);
  _Labels[Title]->SetText(TextOf(kTitleText));
  _Labels[Info]->SetText(Format(TextOf(kOwnedText), PlayerMgr::Instance()->GetArtifactCnt()));
}

void EquipMgr::SetArtifactIDX() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  _ArtifactIDX.clear();
  for (int position = 0; position < player.GetArtifactCnt(); ++position) {
    const int id = player.GetArtifactIDX(position);
    if (player.GetArtifactEquip(id) > 0) _ArtifactIDX.push_back(id);
  }
}

int EquipMgr::GetSlotCnt() {
  // The division drops the remainder: 12 / 5 = 2. The clamp holds the result at 4, the last cell,
  // from 20 rebirths on.
  return std::clamp(PlayerMgr::Instance()->GetResurrection() / kRebirthsPerCell, 0, kCellCount - 1);
}

}  // namespace tenfold
