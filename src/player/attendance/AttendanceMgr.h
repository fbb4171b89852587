#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class AttendanceItem;
class Label;
class Sprite;

/// The month's calendar of login rewards. It only shows them: the stage mails each day's reward.
class AttendanceMgr final : public NormalPopup<AttendanceMgr> {
 public:
  void Show();
  void Click_Reward();
  void Click_Receive();
  void Click_Close();
  /// The day on show as today: the last of the month for a player who has attended more.
  int Today() const { return _Attendance; }

  void Bind(Binder& layout) override;

  bool _New = false;     // From a day's first login until the calendar opens.
  Ref<Sprite> _Texture;  // The face of today's reward when it is a hero.

 private:
  enum Labels { Title, Info, Count, Receive, LabelCount };
  enum Sprites { Item, Artifact, SpriteCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Labels;
  Array<Ref<Sprite>, SpriteCount> _Sprite;
  Ref<Object> _itemParentTr;  // Each child is a day.
  List<Ref<AttendanceItem>> _AttendanceItem;
  int _Attendance = 0;  // Today, counted from 0.
  int _Type = 0;        // Today's reward: an ItemType and its id.
  int _Idx = 0;
};

}  // namespace tenfold
