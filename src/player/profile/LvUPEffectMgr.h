#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// The notice of a new account level and what it adds to every hero. It closes itself after a few seconds.
class LvUPEffectMgr final : public NormalPopup<LvUPEffectMgr> {
 public:
  void Show();
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum class Labels { Level, Close, Count };
  enum LevelupLabels { Attack, Defence, Hp, StatCount };

  /// The line of one stat.
  struct LevelUps {
    Ref<Label> _Title;
    Ref<Label> _BeforeValue;
    Ref<Label> _AfterValue;
  };

  static void LogAchievedLevelEvent(const std::string& level);
  void SetScreen();
  Routine CloseTimer();

  Array<Ref<Label>, static_cast<int>(Labels::Count)> _Label;
  Array<LevelUps, StatCount> _LevelUp;
  float _Timer = 5;  // Real seconds until it closes.
};

}  // namespace tenfold
