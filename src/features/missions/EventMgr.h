#pragma once

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Button;
class Gauge;
class Label;
class RewardPicture;

/// One event mission with its progress and its reward, which can be claimed once.
class EventMission final : public Component {
 public:
  void Bind(Binder& layout) override;
  /// `mission` is a row of the "Event" sheet.
  void Show(int mission);
  void Click_Reward();

 private:
  enum Labels { Name, Description, Progress, LabelCount };

  bool IsClaimable() const;

  Array<Ref<Label>, LabelCount> _Labels;
  Ref<RewardPicture> _RewardIcon;
  Ref<Gauge> _ProgressBar;
  Ref<Button> _RewardButton;
  Ref<Object> _Claimed;
  int _EventIDX = -1;
};

/// A row of the open day's missions.
class EventItem final : public DynamicScrollItem {
 public:
  void SetScreen() override;
  void ChangeItemData() override { SetScreen(); }
};

/// The event's missions: five days of them, and a final reward.
class EventMgr final : public ScrollPopup<EventMgr> {
 public:
  void Bind(Binder& layout) override;
  void Show();
  void SetScreen();
  /// Shows the progress as it is now, and leaves the list where it is.
  void Refresh();
  /// From 0.
  void Tab_Day(int day);
  void Click_Close();

  int _Selected = 0;

 private:
  enum Labels { End, Today, LabelCount };

  List<Ref<Button>> _Tabs;
  List<Ref<Object>> _Badges;
  Array<Ref<Label>, LabelCount> _Labels;
  Ref<EventMission> _FinalReward;
};

}  // namespace tenfold
