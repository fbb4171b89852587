#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Sprite;

/// The full-screen picture that covers the way back from a boss fight.
class LoadingMgr final : public NormalPopup<LoadingMgr> {
 public:
  void Show();
  void Close();

  void Bind(Binder& layout) override;

 private:
  Ref<Sprite> _Texture;
};

}  // namespace tenfold
