#include <optional>

#include "core/device/ResourceMgr.h"
#include "heroes/artifacts/ArtifactCard.h"
#include "heroes/inventory/InventoryMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

// An equipped artifact's tick holds the corner where the badge sits, so its badge stands this far along, beside it.
constexpr float kBadgeBesideTick = 40;

/// A cell of the bag's list.
class InventoryItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    DynamicScrollItem::Bind(layout);
    layout.Field("card", card_);
    layout.Field("_Label", _Label);
    layout.Field("_Sprite", _Sprite);
    layout.Field("_Obj", _Obj);
  }

  void SetScreen() override {
    const PlayerMgr& player = *PlayerMgr::Instance();
    const auto [kind, id, isNew] = InventoryMgr::Instance()->GetEntry(_Num);
    const bool isArtifact = kind == InventoryItemType::Artifact;
    card_->ShowOwned(isArtifact ? id : -1);
    _Obj[Item]->SetShown(!isArtifact);
    const bool equipped = isArtifact && player.GetArtifactEquip(id) > 0;
    _Obj[Equip]->SetShown(equipped);
    _Obj[Piece]->SetShown(kind == InventoryItemType::Piece);
    _Obj[New]->SetShown(isNew);
    if (!badgeX_) badgeX_ = _Obj[New]->position.x;
    Object& badge = *_Obj[New];
    badge.SetPosition({*badgeX_ + (equipped ? kBadgeBesideTick : 0), badge.position.y, badge.position.z});
    if (!isArtifact) {
      _Sprite->SetSprite(Format("Item{0}", id));
      _Label->SetText(ToText(player.GetResourceDivision(id)));
    }
    ChangeItemData();
    // The first entry is chosen whenever a cell shows it.
    if (_Num == 0) InventoryMgr::Instance()->SelectItem(_Num);
  }

  void ChangeItemData() override { _Obj[Back]->SetShown(InventoryMgr::Instance()->IsSelected(_Num)); }

  void OnClick() override {
    PlayClick();
    InventoryMgr::Instance()->SelectItem(_Num);
  }

 private:
  enum Objects { Item, Equip, Piece, New, Back, ObjectCount };

  Ref<ArtifactCard> card_;
  Ref<Label> _Label;
  Ref<Sprite> _Sprite;
  Array<Ref<Object>, ObjectCount> _Obj;
  std::optional<float> badgeX_;  // where the layout puts the badge
};

const LayoutClass<InventoryItem> kInventoryItem("InventoryItem");

}  // namespace
}  // namespace tenfold
