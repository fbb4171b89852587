/*
 * Adds recycling lists to a singleton popup and clears their rows through EmptyLists at start and
 * on closing. Open does not fill the lists, so the screen itself has to do that.
 */
#pragma once

#include "core/base/PopupFrame.h"
#include "core/base/SingleTon.h"
#include "core/widgets/DynamicScroll.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {

/// A screen with recycling lists, which it empties when it starts and whenever it closes.
template <class T>
class ScrollPopup : public SingleTon<T>, public PopupFrame {
 public:
  void Bind(Binder& layout) override {
    BindFrame(layout);
    layout.Field("_DynamicScroll", _DynamicScroll);
  }

  void OnStart() override {
    for (const Ref<DynamicScroll>& list : _DynamicScroll) list->Owner().SetShown(true);
    // A popup opened before its OnStart ran may already have filled its lists, so they are left
    // alone.
    if (!isOpen) EmptyLists();
  }

  void Open() { OpenFrame(this->Owner()); }
  void Close() {
    EmptyLists();
    CloseFrame(this->Owner());
  }

  List<Ref<DynamicScroll>> _DynamicScroll;

 private:
  void EmptyLists() {
    for (const Ref<DynamicScroll>& list : _DynamicScroll) {
      list->SetCnt(0);
      list->SetList();
    }
  }
};

}  // namespace tenfold
