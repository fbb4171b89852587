#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;
class Sprite;

/// The busy indicator: a little runner and a system message. Shows do not nest; one Close ends it.
class WaitingMgr final : public NormalPopup<WaitingMgr> {
 public:
  enum Positions { Bottom, BottomLeft, BottomRight, PositionCount };
  static constexpr int kPleaseWaitMessage = 4;

  void Show(int _Msg = kPleaseWaitMessage, Positions position = Bottom, bool showText = true);
  void Close();

  void Bind(Binder& layout) override;

 private:
  Routine WaitingStart();

  Ref<Sprite> _Dance;
  Ref<Label> _Loading;
  Ref<Object> animCharacter;
  Array<Ref<Object>, PositionCount> animCharPositions;
  int _WaitingState = 0;
  int _SystemMsg = kPleaseWaitMessage;
};

}  // namespace tenfold
