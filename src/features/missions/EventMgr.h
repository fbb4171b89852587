#pragma once

#include "core/base/ScrollPopup.h"
#include "features/missions/EventMission.h"

namespace tenfold {

/// The event's missions: five days of them, and a final reward.
class EventMgr final : public ScrollPopup<EventMgr> {
 public:
  void Bind(Binder& layout) override;
  void Show();
  void SetScreen();
  void Click_Close();

  int _Selected = 0;  // The open day, from 0.

 private:
  enum Labels { End, LabelCount };

  void Tab_Day1() { ChooseDay(0); }
  void Tab_Day2() { ChooseDay(1); }
  void Tab_Day3() { ChooseDay(2); }
  void Tab_Day4() { ChooseDay(3); }
  void Tab_Day5() { ChooseDay(4); }
  void ChooseDay(int day);
  void UpdateTabSprite();
  void UpdateRewardIcon(int rewardType, int rewardIdx) { finalReward_->ShowReward(rewardType, rewardIdx, true); }
  void Click_FinalReward() { finalReward_->Claim(); }
  void Click_Item() { finalReward_->Explain(); }

  List<Ref<Button>> _Tabs;
  List<Ref<Object>> _Locks;  // a day whose lock shows cannot be opened
  Array<Ref<Label>, LabelCount> _Labels;
  Ref<EventMission> finalReward_;
};

}  // namespace tenfold
