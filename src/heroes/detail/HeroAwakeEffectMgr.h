#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Animator;
class Label;

/// Celebrates an awakening: the hero steps into the light and a new star falls into its row.
class HeroAwakeEffectMgr final : public NormalPopup<HeroAwakeEffectMgr> {
 public:
  void Show(int hero);
  void Close();
  /// The show cannot be hurried: the backdrop swallows taps.
  void Click_BG() {}

  void Bind(Binder& layout) override;

 private:
  enum Animators { Opening, Stars, AnimatorCount };

  Routine AwakeEffect();

  Ref<Object> _ModelPos;
  Array<Ref<Animator>, AnimatorCount> _Animators;
  List<Ref<Object>> stars_;
  Ref<Label> name_;
  int _HeroIDX = -1;
  int _Awaken = 0;  // the one just gained
};

}  // namespace tenfold
