#include "modes/shared/ChestChoice.h"

#include <utility>

#include "core/device/ResourceMgr.h"
#include "core/widgets/RewardPicture.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {
const LayoutClass<ChestChoice> kChestChoice("ChestChoice");
}  // namespace

bool GrantLoot(const Reward& reward, HeroSource source) {
  const bool isLoot =
      reward.kind == ItemType::Goods || reward.kind == ItemType::HeroPiece || reward.kind == ItemType::Artifact;
  return isLoot && GrantReward(reward, source);
}

void ChestChoice::Bind(Binder& layout) {
  layout.Field("chests", chests_);
  layout.Field("reveal", reveal_);
  layout.Field("openChest", openChest_);
  layout.Field("prize", picture_);
  layout.Setting("openLook", openLook_);
  layout.Setting("revealShift", revealShift_);
  layout.Setting("passedOver", passedOver_);
  layout.Setting("openSound", openSound_);
}

void ChestChoice::Offer(int rewardGroup) { reward_ = DrawReward(rewardGroup); }

bool ChestChoice::Open(int chest, ChargedItemType ticket, HeroSource source) {
  if (std::exchange(opened_, true)) return false;

  for (int i = 0; i < chests_.Count(); ++i) chests_[i]->opacity = i == chest ? 1 : passedOver_;
  chests_[chest]->SetSprite(openLook_);
  ResourceMgr::Instance()->PlaySound("FX", openSound_);
  if (reward_ && GrantLoot(*reward_, source)) {
    const float chestX = chests_[chest]->Owner().position.x;
    reveal_->position.x = chestX + revealShift_;
    openChest_->Owner().position.x = chestX;
    openChest_->SetSprite(openLook_);
    chests_[chest]->SetShown(false);
    reveal_->SetShown(true);
    picture_->Show(reward_->kind, reward_->id, reward_->amount);
  }

  PlayerMgr& player = *PlayerMgr::Instance();
  if (player.GetChargedItem(ticket) > 0) player.UseChargedItem(ticket);
  return true;
}

}  // namespace tenfold
