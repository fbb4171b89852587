#pragma once

#include "core/base/NormalPopup.h"
#include "core/sheets/CSVMgr.h"

namespace tenfold {

class Label;
class Sprite;
class Tween;

/// The window that ends a boss fight. It holds the game still, and leaves for the stage after five seconds. A
/// victory's reward and medal are granted as it opens.
class BossResultMgr final : public NormalPopup<BossResultMgr> {
 public:
  void Bind(Binder& layout) override;
  /// `rewardIDX` is the reward group of a victory.
  void Show(bool victory, int rewardIDX);
  void Click_Close();

 private:
  enum Labels { kVictoryTitle, kDefeatText, kCountdown, kRewardAmount, kMedalAmount, kLabelCount };
  enum Sprites { kArtifactIcon, kItemIcon, kSpriteCount };
  enum Objects { kVictoryPanel, kDefeatPanel, kRewardSlot, kMedalSlot, kObjectCount };

  void SetScreen();
  void OpenReward();
  Routine CloseTimer();
  void Click_Item();
  void Click_Medal();
  void MoveStageScene();

  Array<Ref<Label>, kLabelCount> _Label;
  Array<Ref<Sprite>, kSpriteCount> _Sprite;
  Array<Ref<Object>, kObjectCount> _Obj;
  Ref<Sprite> _HeroTexture;
  Ref<Tween> _TweenScale;

  List<CSVMgr::RewardGroup> _Reward;  // the rows of the reward group
  bool _Victory = false;
  int _RewardIDX = 0;
  int _RewardNum = 0;  // the row drawn
  int _Type = -1;      // the reward's ItemType
  int _ID = -1;
  int _MedalValue = 1;  // medals for every victory
  float _Timer = 5;     // real seconds before the window closes
};

}  // namespace tenfold
