#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;
class Particles;

/// What a promotion has brought, before and after. It closes itself after a short countdown.
class UpgradeResultMgr final : public NormalPopup<UpgradeResultMgr> {
 public:
  /// A row of the table.
  struct LevelUps final : Component {
    void Bind(Binder& layout) override;
    void Show(std::string title, std::string before, std::string after);

    Ref<Label> _Title;
    Ref<Label> _BeforeValue;
    Ref<Label> _AfterValue;
  };

  void Show(int newGrade);
  void Click_Close();

  /// In per cent.
  static int GetGradeRate(int grade);

  void Bind(Binder& layout) override;

 private:
  struct Labels {
    enum : int { Title, Close, Count };
  };
  enum LevelupLabels { Grade, Attack, Defence, HP, RowCount };

  Routine CloseTimer();

  Array<Ref<LevelUps>, RowCount> _LevelUp;
  Array<Ref<Label>, Labels::Count> _Label;
  Ref<Particles> _Particle;
  float _Timer = 3;  // real seconds before it closes
};

}  // namespace tenfold
