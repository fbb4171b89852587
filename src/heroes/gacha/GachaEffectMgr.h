#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Animator;
class Button;
class GachaItem;
class Label;
class Sprite;

/// The reveal of a draw: a summoning circle, then the cards one by one. It grants nothing; that is done already.
class GachaEffectMgr final : public NormalPopup<GachaEffectMgr> {
 public:
  void ClearItem() {
    this->_Type.clear();
    this->_IDX.clear();
    this->_Overlap.clear();
  }
  /// `_Type` is a GachaRewardType; `_Overlap` marks a hero who was owned already.
  void AddItem(int _Type, int _IDX, bool _Overlap) {
    this->_Type.push_back(_Type);
    this->_IDX.push_back(_IDX);
    this->_Overlap.push_back(_Overlap);
  }
  void Show();
  void Close();

  void Click_BG() { _WasClick = true; }
  void Click_Skip() { _WasSkip = true; }
  void Click_OK();

  void Bind(Binder& layout) override;

  bool _IsPlay = false;  // from Show until OK

 private:
  void SetScreen();
  /// The draw's cards are the last ones; this is the first of them.
  int FirstCard() const;

  /// The intro calls this as it plays.
  void Foretell();

  Routine ShowGacha();
  Routine PlayIntro();
  Routine PresentHero(Ref<GachaItem> card);
  Routine WaitOnClick(float _WaitSeconds);

  Ref<Animator> _MagicCircle;
  Ref<Animator> _Godness;
  List<Ref<GachaItem>> _Items;
  Ref<Button> _OKButton;
  Ref<Label> _OKLabel;
  Ref<Object> _AuraEffect;
  Ref<Object> skipButton_;
  Ref<Object> aboutPanel_;  // says what a lone card is, since one card leaves the screen bare
  Ref<Label> about_;
  List<Ref<Sprite>> omens_;  // the lights that take the colour of the draw's best card
  // The results still to show, filled and emptied together.
  List<int> _Type;
  List<int> _IDX;
  List<bool> _Overlap;
  int _Flag = 0;
  bool _WasClick = false;  // a tap on the background has not been used yet
  bool _WasSkip = false;
};

}  // namespace tenfold
