#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class AttendanceItem;
class Label;
class RewardPicture;
class Sprite;

/// The month's calendar of login rewards. It only shows them: the stage mails each day's reward.
class AttendanceMgr final : public NormalPopup<AttendanceMgr> {
 public:
  void Show();
  void Click_Reward();
  void Click_Receive();
  void Click_Close();

  void Bind(Binder& layout) override;

  bool _New = false;     // From a day's first login until the calendar opens.
  Ref<Sprite> _Texture;  // The picture of today's reward.

 private:
  enum Labels { Title, Info, Count, Receive, LabelCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Labels;
  Ref<RewardPicture> reward_;
  List<Ref<AttendanceItem>> _AttendanceItem;
  int _Attendance = 0;  // Today, counted from 0.
};

/// One day of the calendar.
class AttendanceItem final : public Component {
 public:
  void SetItem(int day, int today);
  void OnClick();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Num, Count, LabelCount };
  enum Objects { Check, Back, ObjectCount };  // The tick of a day attended, and the shade over a day gone by.

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Object>, ObjectCount> _Obj;
  int _Num = 0;
};

}  // namespace tenfold
