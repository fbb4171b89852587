#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// The banner that ends an arena match.
class ColosseumResultMgr final : public NormalPopup<ColosseumResultMgr> {
 public:
  void Show(bool isWin);

  void Bind(Binder& layout) override;

 private:
  Ref<Object> _Win;
  Ref<Object> _Lose;
  Ref<Label> _Points;
};

}  // namespace tenfold
