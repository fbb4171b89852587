#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Label;

/// One day of the calendar.
class AttendanceItem final : public Component {
 public:
  void SetItem(int num);
  void OnClick();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Num, Count, LabelCount };
  enum Objects { Check, Back, ObjectCount };  // The tick of a day attended, and the shade over a day gone by.

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Object>, ObjectCount> _Obj;
  int _Num = 0;   // The day, counted from 0.
  int _Type = 0;  // Its reward: an ItemType and its id.
  int _IDX = 0;
};

}  // namespace tenfold
