#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Grid;
class Label;
class Model;

/// The reveal of a summoned or drawn hero: a charge-up, the entrance, and a moment to admire it. Taps hurry it on.
class SummonEffectMgr final : public NormalPopup<SummonEffectMgr> {
 public:
  /// `duplicate`: the hero was owned already. `sixStar`: it has just gained its last star.
  void Show(int hero, bool duplicate, bool sixStar);
  void Click_BG();
  bool GetIsVisible() const { return IsShowing(); }
  void Close();

  void Bind(Binder& layout) override;

 private:
  Routine Summon();
  void HideChargeUp();
  Ref<Model> Reveal();

  Ref<Object> _HeroPos;
  Ref<Label> _OverlapHeroLabel;
  Ref<Object> _ThunderEffect;
  Ref<Object> _GearEffect;
  List<Ref<Object>> _Starts;
  Ref<Object> _EmptyStartRoot;
  Ref<Grid> starRow_;
  Ref<Label> name_;
  int _HeroIDX = -1;
  int _Awaken = 0;  // as the sheet has it
  bool _SkipReady = false;
  bool _SkipEnd = false;
  bool _OverlapHero = false;
  bool _SixStar = false;
};

}  // namespace tenfold
