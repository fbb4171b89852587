#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

/// What all popups share, whatever their type: the objects they show and their place on the popup stack.
class PopupFrame {
 public:
  /// Whether the first of the popup's objects is shown.
  bool IsShowing() const;

  bool _Escape = false;  // The back key closes it, by the handler "Click_Close".
  List<Ref<Object>> _Visible;
  bool isOpen = false;

 protected:
  void BindFrame(Binder& layout);
  void OpenFrame(Object& popup);
  void CloseFrame(Object& popup);
  /// Whether the popup's animations ignore the game's speed: a notice that must still move while the game stands
  /// still runs on real time, and on game time otherwise.
  static void MoveOnRealTime(Object& popup, bool realTime);
  // Below this time scale the game counts as standing still.
  static constexpr float kStoppedScale = 0.01f;
};

}  // namespace tenfold
