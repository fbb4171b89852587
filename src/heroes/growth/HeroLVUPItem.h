#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Button;
class HeroCard;
class Label;

/// One party member on the growth screen, with the button that buys its levels.
class HeroLVUPItem final : public Component {
 public:
  /// A hero of -1 hides the row.
  void SetItem(int slot, int hero);
  void Click_Portrait();
  void Click_LvUp();

  /// The gold for `levels` levels on top of `level`.
  static double GetLvUpPrice(int hero, int level, int levels);

  void Bind(Binder& layout) override;

  Ref<Button> _LvUpButton;

 private:
  enum Labels { Race, Class, Level, Caption, Price, LabelCount };

  void SetScreen();
  Routine UpdateContents();
  double StepPrice() const;

  Ref<Object> _Visible;
  Array<Ref<Label>, LabelCount> _Label;
  Ref<Label> name_;
  Ref<HeroCard> card_;
  int _SlotNum = 0;
  int _HeroIDX = -1;
  int _HeroLv = 0;
};

}  // namespace tenfold
