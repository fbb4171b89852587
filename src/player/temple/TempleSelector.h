#pragma once

#include "core/base/NormalPopup.h"
#include "player/temple/Gods.h"

namespace tenfold {

class Label;
class Particles;
class Sprite;
class TempleSelectorItem;
class Tween;

/// The row of gods, where the player chooses one and offers medals to it.
class TempleSelector final : public NormalPopup<TempleSelector> {
 public:
  enum Objects { Highlight, Marker, ObjectCount };

  void Show();
  /// -1 chooses nobody.
  void SelectTemple(int _Num);
  int GetSelected() const { return _Selected; }
  void Click_Select();
  void Click_Donation();

  void Bind(Binder& layout) override;

  Array<Ref<TempleSelectorItem>, kGods.Count()> _TempleSelectorItem;
  Array<Ref<Object>, ObjectCount> _Obj;

 private:
  enum class Labels { Select, Donation, Count };

  void SetScreen();
  void TweenEnd();
  void SelectEffect();
  void DonationCheck();
  void Donation();
  void DonationEffect();
  TempleSelectorItem& Chosen() const;

  Array<Ref<Label>, static_cast<int>(Labels::Count)> _Label;
  List<Ref<Tween>> _TweenPosition;
  Ref<Particles> _ParticleSystem;

  int _Selected = -1;
  bool _Move = true;  // The gods are still coming down.
  /// The terms of the offering that the player was last asked to confirm.
  int _TempleGrade = 0;
  int _MedalCnt = 0;
  int _HeroCnt = 0;
};

}  // namespace tenfold
