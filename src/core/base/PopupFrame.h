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
};

}  // namespace tenfold
