/*
 * Turns a reward's kind and id into a picture, and its amount into text that suits the kind. Both
 * overloads of Show end in the one that takes text, which also keeps the kind and id for
 * ShowToolTip to pass on.
 */
#include "core/widgets/RewardPicture.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/types/Items.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<RewardPicture> kRewardPicture("RewardPicture");

std::string SpriteOf(int kind, int id) {
  switch (kind) {
    case ItemType::Goods:
      return Format("Item{0}", id);
    case ItemType::Artifact:
      return Format("Artifact{0}", id);
    case ItemType::GameSpeed:
      return Format("Speed{0}", id);
    case ItemType::Treasure:
      return "TreasureChest_01";
    case ItemType::Exp:
      return "Icon_EXP";
    case ItemType::AutoSkill:
      return "Icon_auto_skill";
    // Hero pieces do not come here, as Show gives them a face texture; the kinds without a case,
    // such as Gacha, end as "Empty".
    default:
      return "Empty";
  }
}

}  // namespace

void RewardPicture::Bind(Binder& layout) {
  layout.Field("picture", picture_);
  layout.Field("amount", amount_, Binder::Need::Optional);
  layout.Handler("ShowToolTip", &RewardPicture::ShowToolTip);
}

bool RewardPicture::Show(int kind, int id, double amount) { return Show(kind, id, AmountText(kind, id, amount)); }

bool RewardPicture::Show(int kind, int id, std::string amount) {
  kind_ = kind;
  id_ = id;
  if (kind == ItemType::HeroPiece) {
    picture_->SetTexture(ResourceMgr::Instance()->GetTexture("face", id));
  } else {
    picture_->SetSprite(SpriteOf(kind, id));
  }
  // Whether the reward has a picture is read from the sprite after it was set. Without one the
  // amount is blanked too, so that no number stands alone.
  const bool pictured = picture_->GetTexture() != nullptr;
  if (amount_) amount_->SetText(pictured ? std::move(amount) : "");
  return pictured;
}

std::string RewardPicture::AmountText(int kind, int id, double amount) {
  constexpr int kDurationUnits = 2;
  // The kind is tested along with the id, because 2 means Gold only among Goods; an Artifact with
  // id 2 gets a plain number.
  if (kind == ItemType::Goods && id == PaymentType::Gold) return SystemMgr::GetDoubleString(amount, false);
  if (kind == ItemType::GameSpeed || kind == ItemType::AutoSkill) return SystemMgr::GetDateTime(amount, kDurationUnits);
  return ToText(amount);
}

void RewardPicture::ShowToolTip() { ToolTipMgr::Instance()->Show(Owner().WorldPosition(), kind_, id_); }

}  // namespace tenfold
