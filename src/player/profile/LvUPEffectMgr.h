#pragma once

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
  enum Labels { Level, Countdown, LabelCount };
  enum LevelupLabels { Attack, Defence, Hp, StatCount };

  void SetScreen();
  Routine CloseTimer();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Label>, StatCount> _Title;
  Array<Ref<Label>, StatCount> _BeforeValue;
  Array<Ref<Label>, StatCount> _AfterValue;
  int _Timer = 0;  // Real seconds until it closes.
};

}  // namespace tenfold
