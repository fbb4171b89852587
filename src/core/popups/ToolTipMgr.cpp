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

void ToolTipMgr::Show(glm::vec3 position, int itemType, int itemIDX) {
  if (!SetScreen(itemType, itemIDX)) return;
  SetPosition(position);
  Open();
}

void ToolTipMgr::ShowLanguage(glm::vec3 position, int titleText, int infoText) {
  SetPosition(position);
  SetTexts(TextOf(titleText), TextOf(infoText));
  Open();
}

bool ToolTipMgr::SetScreen(int itemType, int itemIDX) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  switch (itemType) {
    case ItemType::Goods:
      SetTexts(sheets.GetItemName(itemIDX), sheets.GetItemDescription(itemIDX));
      return true;
    case ItemType::Artifact:
      SetTexts(sheets.GetArtifactName(itemIDX), sheets.GetArtifactDescription(itemIDX, 0, 0));
      return true;
    case ItemType::Treasure:
      SetTexts(sheets.GetRewardBoxName(itemIDX), sheets.GetRewardBoxDescription(itemIDX));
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
  _Window->SetWorldPosition(position);
  _Window->position.x += position.x >= 0 ? -_Correction : _Correction;
  _Window->position.y += position.y >= 0 ? -_Correction : _Correction;
}

}  // namespace tenfold
