#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Button;
class Gauge;
class Label;
class RewardPicture;

/// The card of an event mission, a day's or the final one: its progress, and its reward, which can be claimed once.
class EventMission final : public Component {
 public:
  void Bind(Binder& layout) override;
  /// `mission` is a row of the "Event" sheet.
  void Show(int mission);
  /// Puts that reward's picture over the mission's amount; `plainCount` writes gold without the letter units.
  void ShowReward(int rewardType, int rewardIdx, bool plainCount);
  /// What a tap on the claim button does, and one on the reward.
  void Claim();
  void Explain();

 private:
  enum Labels { Name, Description, Progress, LabelCount };

  bool IsClaimable() const;

  Array<Ref<Label>, LabelCount> _Labels;
  Ref<RewardPicture> _ItemIcon;  // the one picture of the reward, whatever its kind, with its amount
  Ref<Gauge> _ProgressBar;
  Ref<Button> _RewardButton;
  Ref<Object> claimed_;
  int _EventIDX = -1;
  int _AchivementValue = 0;  // The target.
};

}  // namespace tenfold
