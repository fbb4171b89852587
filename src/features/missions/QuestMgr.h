#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

class Button;
class Label;
class RewardPicture;

/// The stage's small panel with the current quest. It comes back as it was whenever the stage reloads.
class QuestMgr final : public SingleTon<QuestMgr> {
 public:
  /// Shows a hidden panel and hides a shown one.
  void Show();
  void Close() { SetScreen(false); }
  void Click_Receive();
  void Click_Item_0() { RewardPropertyClicked(0); }
  void Click_Item_1() { RewardPropertyClicked(1); }
  void Click_Item_2() { RewardPropertyClicked(2); }

  void Bind(Binder& layout) override;
  void OnWake() override;

 private:
  enum Labels { Name, Description, Progress, Receive, MailNote, LabelCount };

  struct QuestReward {
    /// A negative type hides the slot.
    void SetItem(int itemType, int rewardIdx, int itemAmount);

    Ref<RewardPicture> rootBG;
  };

  void SetScreen(bool show);
  void ShowQuest();
  void ShowEndOfLine();
  bool HasQuest() const;
  Routine UpdateContents();
  void SetReceiveButton(bool enable);
  void RewardPropertyClicked(int num);

  Ref<Object> visible;
  Array<Ref<Label>, LabelCount> labels;
  Array<QuestReward, 3> rewards;
  Ref<Button> buttonReceive;
  int initTimeQuest = 0;  // The row that the panel was last drawn for.
  double achieveValue = 0;
  int targetAchieveValue = 0;
};

}  // namespace tenfold
