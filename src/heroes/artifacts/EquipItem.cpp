/*
 * Draws one cell of the equipped artifacts and answers its two buttons. SetScreen derives the
 * cell's state from its number, the rebirths and the list EquipMgr gathered, and keeps the
 * artifact's id in _A_IDX. The click handlers act on that id, so it has to match what the cell
 * last drew.
 */
#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "heroes/artifacts/ArtifactCard.h"
#include "heroes/artifacts/ArtifactMgr.h"
#include "heroes/artifacts/EquipMgr.h"
#include "heroes/inventory/InventoryMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

constexpr int kLockedText = 6;
constexpr int kOpensAtRebirthText = 117;
constexpr int kEquipText = 567;
constexpr int kUnequipText = 574;
constexpr int kEnchantText = 576;
constexpr int kEmptyCellText = 577;
constexpr int kChooseFromBagText = 578;
constexpr int kMaxedText = 1832;

/// One cell of the equipped artifacts: locked, empty or filled.
class EquipItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override;
  void SetScreen() override;

 private:
  static constexpr const char* _On_Button_Equip = "BTN_01_Nor";
  static constexpr const char* _Off_Button_Equip = "BTN_01_OnClick";
  static constexpr const char* _On_Button_Enhance = "BTN_02_Nor";
  static constexpr const char* _Off_Button_Enhance = "BTN_02_OnClick";

  enum Labels { Name, Info, EquipCaption, EnhanceCaption, LabelCount };
  enum Sprites { Equip, Enhance, SpriteCount };
  enum Objects { Add, Lock, ObjectCount };

  void ShowArtifact();
  void Click_Equip();
  void Click_Enhance();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Sprite>, SpriteCount> _Sprite;
  Array<Ref<Object>, ObjectCount> _Obj;
  Ref<ArtifactCard> card_;
  int _A_IDX = ArtifactMgr::kNoArtifact;
};

const LayoutClass<EquipItem> kEquipItem("EquipItem");

void EquipItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Obj", _Obj);
  layout.Field("card", card_);
  layout.Handler("Click_Equip", &EquipItem::Click_Equip);
  layout.Handler("Click_Enhance", &EquipItem::Click_Enhance);
}

void EquipItem::SetScreen() {
  const EquipMgr& panel = *EquipMgr::Instance();
  // GetSlotCnt is an index and not a count, hence the strict comparison. With 10 rebirths it
  // returns 2: cells 0 to 2 are open and cell 3 is locked.
  const bool locked = _Num > EquipMgr::GetSlotCnt();
  // Equipped artifacts fill the cells from the front, so two of them take cells 0 and 1. The test
  // also keeps the index passed to GetArtifactIDX inside the list.
  const bool filled = !locked && _Num < panel.GetArtifactIDXCnt();
  _A_IDX = filled ? panel.GetArtifactIDX(_Num) : ArtifactMgr::kNoArtifact;

  card_->ShowOwned(_A_IDX);
  _Obj[Add]->SetShown(!filled);
  _Obj[Lock]->SetShown(locked);
  _Sprite[Enhance]->SetShown(filled);
  _Sprite[Equip]->SetSprite(locked ? _Off_Button_Equip : _On_Button_Equip);
  // A locked cell's button is off, and keeps whatever caption the cell last had.
  if (!locked) _Label[EquipCaption]->SetText(TextOf(filled ? kUnequipText : kEquipText));
  if (filled) return ShowArtifact();

  _Label[Name]->SetText(TextOf(locked ? kLockedText : kEmptyCellText));
  // This mirrors the division in GetSlotCnt: cell 3 names 3 * 5 = 15 rebirths, and 15 / 5 = 3 is
  // what opens it.
  _Label[Info]->SetText(locked ? Format(TextOf(kOpensAtRebirthText), _Num * EquipMgr::kRebirthsPerCell)
                               : TextOf(kChooseFromBagText));
}

void EquipItem::ShowArtifact() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // At 9 enchants of 10 the button offers another one; at 10 of 10 it wears the off sprite and the
  // maxed caption. Click_Enhance does not look at this and opens the popup either way.
  const bool canGrow = player.GetArtifactEnchant(_A_IDX) < player.GetArtifactMaxEnchant(_A_IDX);
  _Label[Name]->SetText(player.GetArtifactName(_A_IDX));
  _Label[Info]->SetText(player.GetArtifactDescription(_A_IDX));
  _Label[EnhanceCaption]->SetText(TextOf(canGrow ? kEnchantText : kMaxedText));
  _Sprite[Enhance]->SetSprite(canGrow ? _On_Button_Enhance : _Off_Button_Enhance);
}

void EquipItem::Click_Equip() {
  PlayClick();
  // The sprite chosen in SetScreen doubles as the locked flag, so a change to the button's look
  // there also changes which cells respond.
  if (_Sprite[Equip]->SpriteName() == _Off_Button_Equip) return;
  if (_A_IDX != ArtifactMgr::kNoArtifact) {
    // EquipMgr collects only artifacts whose equip value is above 0, so 0 takes this one off. The
    // SetScreen call after it rebuilds the list, and the artifacts behind it move up one cell.
    PlayerMgr::Instance()->SetArtifactEquip(_A_IDX, 0);
    EquipMgr::Instance()->SetScreen();
    return;
  }
  BottomUIMgr::Instance()->Click_Close();
  InventoryMgr::Instance()->Show();
  InventoryMgr::Instance()->Tab_Artifact();
}

void EquipItem::Click_Enhance() {
  PlayClick();
  BottomUIMgr::Instance()->Click_Close();
  ArtifactMgr::Instance()->Show(_A_IDX);
}

}  // namespace
}  // namespace tenfold
