#pragma once

#include "core/widgets/DynamicScroll.h"

namespace tenfold {

class Button;
class Gauge;
class Label;
class Sprite;

/// One goal of the achievements list, with its progress and its claim button.
class AchieveItem final : public DynamicScrollItem {
 public:
  void SetScreen() override;
  void Click_Reward();

  void Bind(Binder& layout) override;
  void OnEnable() override;

  Ref<Button> _Button;

 private:
  enum Labels { Name, Description, Progress, RewardAmount, State, LabelCount };

  /// Watches for the hour of play, the one goal that is reached by doing nothing.
  Routine UpdateContents();

  Array<Ref<Label>, LabelCount> _Label;
  Ref<Gauge> _ProgressBar;
  Ref<Object> _CheckObj;
  Ref<Sprite> _RewardIcon;
  int _Checker = 0;  // the claim counter, or for a chain the link it stands at
  int _Type = -1;    // A GoalType.
  int _AchieveNum = 0;
  double _Now = 0;  // The progress as shown, towards _Max.
  int _Max = 0;
};

}  // namespace tenfold
