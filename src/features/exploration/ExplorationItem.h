#pragma once

#include "features/exploration/Expedition.h"
#include "host/runtime/Component.h"

namespace tenfold {

class Label;
class Sprite;

/// A town's card in the overview: locked, free, or with its expedition on the way or back.
class ExplorationItem final : public Component {
 public:
  void SetItem(int num);

  void Bind(Binder& layout) override;

 private:
  enum Labels { Name, Stage, Status, LabelCount };
  enum Sprites { Town, Party, SpriteCount };
  enum Objects { Locked, Opened, Idle, Finished, ObjectCount };

  void OnClick();
  Routine Animation();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Sprite>, SpriteCount> _Sprite;
  Array<Ref<Object>, ObjectCount> _Obj;
  int _Num = 0;
  PartyFrames frames_;  // _RunStep and _YipeeStep, which go on from where they were when the card is filled again
};

}  // namespace tenfold
