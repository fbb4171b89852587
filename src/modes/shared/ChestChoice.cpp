/*
 * Lets the player open one chest and pays out a reward drawn beforehand. Offer shuts the chests
 * and draws, and Open marks the choice, grants the reward, moves the prize display to the chosen
 * chest and spends a ticket. _isOpened allows one opening for each Offer.
 */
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
  // Other kinds stop at the first test, so GrantReward is never called for them.
  return isLoot && GrantReward(reward, source);
}

void ChestChoice::Bind(Binder& layout) {
  layout.Field("chests", chests_);
  layout.Field("reveal", reveal_);
  layout.Field("openChest", openChest_);
  layout.Field("prize", picture_);
  layout.Setting("openLook", _On_Treasure);
  layout.Setting("shutLook", _Off_Treasure);
  layout.Setting("revealShift", revealShift_);
  layout.Setting("passedOver", passedOver_);
  layout.Setting("openSound", openSound_);
}

void ChestChoice::Offer(int rewardGroup) {
  _isOpened = false;
  reward_ = DrawReward(rewardGroup);
  for (const auto& chest : chests_) chest->SetSprite(_Off_Treasure);
  reveal_->SetShown(false);
}

bool ChestChoice::Open(int chest, ChargedItemType ticket, HeroSource source) {
  // Reads the flag and sets it in one step, so a second tap returns before anything is granted or
  // spent.
  if (std::exchange(_isOpened, true)) return false;

  for (int i = 0; i < chests_.Count(); ++i) chests_[i]->SetOpacity(i == chest ? 1 : passedOver_);
  chests_[chest]->SetSprite(_On_Treasure);
  ResourceMgr::Instance()->PlaySound("FX", openSound_);
  // If nothing was drawn or the grant fails, the chest still changes its look, but no prize is
  // shown and the ticket below is spent all the same.
  if (reward_ && GrantLoot(*reward_, source)) {
    const float chestX = chests_[chest]->Owner().position.x;
    // Only x follows the chosen chest; y and z stay as the layout placed them.
    reveal_->SetPosition({chestX + revealShift_, reveal_->position.y, reveal_->position.z});
    Object& open = openChest_->Owner();
    open.SetPosition({chestX, open.position.y, open.position.z});
    openChest_->SetSprite(_On_Treasure);
    chests_[chest]->SetShown(false);
    reveal_->SetShown(true);
    picture_->Show(reward_->kind, reward_->id, reward_->amount);
  }

  PlayerMgr& player = *PlayerMgr::Instance();
  // Tested so that an empty stock is not charged; the chest has opened by then in either case.
  if (player.GetChargedItem(ticket) > 0) player.UseChargedItem(ticket);
  return true;
}

void ChestChoice::ShowPrizeToolTip() const { picture_->ShowToolTip(); }

}  // namespace tenfold
