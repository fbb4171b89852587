/*
 * Fills a small window with a title and a text, places it near a given point and opens it. The
 * texts come from the item sheets by kind and index, or straight from two text ids.
 */
#include "core/popups/ToolTipMgr.h"

#include "core/sheets/CSVMgr.h"
#include "core/types/Items.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<ToolTipMgr> kToolTipMgr("ToolTipMgr");

}  // namespace

void ToolTipMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Window", _Window);
  layout.Handler("Click_Close", &ToolTipMgr::Click_Close);
}

void ToolTipMgr::Show(glm::vec3 _Position, int _ItemType, int _ItemIDX) {
  // A kind without a description leaves the window, its texts and its position untouched.
  if (!SetScreen(_ItemType, _ItemIDX)) return;
  SetPosition(_Position);
  Open();
}

void ToolTipMgr::ShowLanguage(glm::vec3 position, int titleLanguage, int infoLanguage) {
  SetPosition(position);
  SetTexts(TextOf(titleLanguage), TextOf(infoLanguage));
  Open();
}

bool ToolTipMgr::SetScreen(int _ItemType, int _ItemIDX) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  switch (_ItemType) {
    case ItemType::Goods:
      SetTexts(sheets.GetItemName(_ItemIDX), sheets.GetItemDescription(_ItemIDX));
      return true;
    case ItemType::Artifact:
      // The artifact is described without enchants or awakenings, not as the player's own copy
      // stands.
      SetTexts(sheets.GetArtifactName(_ItemIDX), sheets.GetArtifactDescription(_ItemIDX, 0, 0));
      return true;
    case ItemType::Treasure:
      SetTexts(sheets.GetRewardBoxName(_ItemIDX), sheets.GetRewardBoxDescription(_ItemIDX));
      return true;
    default:
      return false;
  }
}

void ToolTipMgr::SetTexts(std::string title, std::string info) {
  _Label[Title]->SetText(std::move(title));
  _Label[Info]->SetText(std::move(info));
}

void ToolTipMgr::SetPosition(glm::vec3 position) {
  // The window is first put on the point itself; the shift is then added to the position read back
  // from it. The signs come from the point: x = 2, y = -1 moves the window by -120 and +120. A
  // coordinate of 0 counts as positive.
  _Window->SetWorldPosition(position);
  _Window->SetPosition(_Window->position + glm::vec3(position.x >= 0 ? -_Correction : _Correction,
                                                     position.y >= 0 ? -_Correction : _Correction, 0));
}

}  // namespace tenfold
