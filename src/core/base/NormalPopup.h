#pragma once

#include "core/base/PopupFrame.h"
#include "core/base/SingleTon.h"

namespace tenfold {

/// A screen that opens and closes. Closing hides its `_Visible` objects only: its routines run on.
template <class T>
class NormalPopup : public SingleTon<T>, public PopupFrame {
 public:
  void Bind(Binder& layout) override { BindFrame(layout); }

  void Open() { OpenFrame(this->Owner()); }
  void Close() { CloseFrame(this->Owner()); }
};

}  // namespace tenfold
