#pragma once

#include "core/base/PopupMgr.h"
#include "core/base/ScrollPopup.h"
#include "core/device/ResourceMgr.h"
#include "heroes/party/HeroListMgr.h"

namespace tenfold {

/// A list that is a tab of the party editor. Opened without the editor, it brings a window of its own, which the close
/// button and the back key close.
template <class T>
class EditorPage : public ScrollPopup<T> {
 public:
  /// For the editor's other tabs: a hidden page stays open.
  void SetPageShown(bool shown) { this->_Visible[0]->SetShown(shown); }

  void Close() {
    SetWindowShown(false);
    ScrollPopup<T>::Close();
  }

  void Click_Close() {
    PlayClick();
    static_cast<T*>(this)->Close();
  }

  void Bind(Binder& layout) override {
    ScrollPopup<T>::Bind(layout);
    layout.Field("window", window_);
    layout.Field("empty", empty_);
    layout.Handler("Click_Close", &EditorPage::Click_Close);
  }

 protected:
  void Open() {
    SetWindowShown(!HeroListMgr::Instance()->isOpen);
    ScrollPopup<T>::Open();
  }

  void ShowEntries(int count, bool fromStart) {
    DynamicScroll& list = *this->_DynamicScroll[0];
    empty_->SetShown(count == 0);
    fromStart ? list.ShowFromStart(count) : list.Redraw();
  }

 private:
  void SetWindowShown(bool shown) {
    window_->SetShown(shown);
    shown ? PopupMgr::Instance()->AddPopup(this->Owner()) : PopupMgr::Instance()->RemovePopup(this->Owner());
  }

  Ref<Object> window_;
  Ref<Object> empty_;
};

}  // namespace tenfold
