#pragma once

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Label;

/// Every fairy there is, with her bonus; any that the player has collected can be put to work.
class FairyAlbumMgr final : public ScrollPopup<FairyAlbumMgr> {
 public:
  void Show();
  void Click_Close();

  void Bind(Binder& layout) override;

  int _SelectedFairyNum = 0;

 private:
  void SetScreen();

  Ref<Label> _Label;
};

}  // namespace tenfold
