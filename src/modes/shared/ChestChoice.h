#pragma once

#include <optional>

#include "host/runtime/Component.h"
#include "player/state/Reward.h"

namespace tenfold {

class Sprite;

class Button;
class RewardPicture;

/// Three chests, of which the player opens one for a ticket: the class behind the <chests> piece. The reward is drawn
/// beforehand, so the choice only decides where it appears.
class ChestChoice final : public Component {
 public:
  void Bind(Binder& layout) override;

  /// Shuts the chests and draws the reward they hide.
  void Offer(int rewardGroup);
  /// Grants the reward and spends the ticket. False if a chest is open already.
  bool Open(int chest, ChargedItemType ticket, HeroSource source);
  bool IsOpened() const { return _isOpened; }
  /// The tool tip of the prize that an opened chest shows.
  void ShowPrizeToolTip() const;

 private:
  List<Ref<Button>> chests_;
  std::string _On_Treasure;   // the open chest's look
  std::string _Off_Treasure;  // a shut chest's
  float revealShift_ = 0;     // Where the prize shows, from the chosen chest's x.
  float passedOver_ = 0.35f;  // the opacity of the chests not chosen
  int openSound_ = 36;        // an "FX" number; below 0 for none
  Ref<Object> reveal_;
  Ref<Sprite> openChest_;  // stands in for the chosen chest, which is a button no more once it shows its prize
  Ref<RewardPicture> picture_;
  std::optional<Reward> reward_;
  bool _isOpened = false;
};

/// Chests and pouches hold goods, heroes and artifacts. Grants one of these, and is false for anything else.
bool GrantLoot(const Reward& reward, HeroSource source);

}  // namespace tenfold
