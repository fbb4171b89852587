#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// Spends boss passes to fight a boss at once: one for the end of this run of ten, ten for the end of this hundred.
class QuickBossMgr final : public NormalPopup<QuickBossMgr> {
 public:
  void Bind(Binder& layout) override;
  /// Outside the stage, or before the first rebirth, it explains why not.
  void Show();
  void Click_Close();

 private:
  static constexpr int kLabelCount = 5;

  static bool CheckAllowed();
  void Click_QuickBoss();
  void Click_QuickBoss10();
  void QuickBoss(int _Cnt);

  Array<Ref<Label>, kLabelCount> _Label;
};

}  // namespace tenfold
