#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Label;
class Sprite;

/// The picture of a day's reward, which the calendar and each of its days draw alike: a goods item or an artifact on
/// its own sprite, a hero as its face, the treasure chest on the item sprite. A kind without a picture leaves all
/// three as they were.
void ShowDayReward(Sprite& item, Sprite& artifact, Sprite& face, int type, int id);

/// One day of the calendar.
class AttendanceItem final : public Component {
 public:
  void SetItem(int num);
  void OnClick();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Num, Count, LabelCount };
  enum Sprites { Item, Artifact, SpriteCount };
  enum Objects { Check, Back, ObjectCount };  // The tick of a day attended, and the shade over a day gone by.

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Sprite>, SpriteCount> _Sprite;
  Ref<Sprite> _Texture;  // A hero's face.
  Array<Ref<Object>, ObjectCount> _Obj;
  int _Num = 0;   // The day, counted from 0.
  int _Type = 0;  // Its reward: an ItemType and its id.
  int _IDX = 0;
};

}  // namespace tenfold
