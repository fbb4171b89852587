#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;
class Particles;

/// What a promotion has brought, before and after. It closes itself after a short countdown.
class UpgradeResultMgr final : public NormalPopup<UpgradeResultMgr> {
 public:
  void Show(int newGrade);
  void Click_Close();

  /// In per cent.
  static int GetGradeRate(int grade);

  void Bind(Binder& layout) override;

 private:
  enum LevelupLabels { Grade, Attack, Defence, HP, RowCount };

  Routine CloseTimer();

  Array<Ref<Label>, RowCount> _BeforeValue;
  Array<Ref<Label>, RowCount> _AfterValue;
  Ref<Label> countdown_;
  Ref<Particles> _Particle;
};

}  // namespace tenfold
