#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

/// The banner that ends an arena match.
class ColosseumResultMgr final : public NormalPopup<ColosseumResultMgr> {
 public:
  void Show(bool _IsWin);

  void Bind(Binder& layout) override;

 private:
  Ref<Object> _Win;
  Ref<Object> _Lose;
};

}  // namespace tenfold
