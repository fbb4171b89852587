#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

/// The stack of open popups that the back key closes, and the back key itself.
class PopupMgr final : public SingleTon<PopupMgr> {
 public:
  void AddPopup(Object& popup);
  void RemovePopup(Object& popup);
  int PopupCnt();
  /// Closes the bottom bar's panel and every popup on the stack, newest first.
  void ClearPopup();

  void OnFrame() override;

 private:
  void DropDestroyed();

  List<Ref<Object>> _PopupList;
};

}  // namespace tenfold
