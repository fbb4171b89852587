#pragma once

#include "core/widgets/DynamicScroll.h"

namespace tenfold {

class HeroCard;
class Label;

/// A hero in the party editor's roster. While a slot is selected it offers a button that puts the hero there.
class HeroListItem final : public DynamicScrollItem {
 public:
  enum Objects { ChangeButton, Back, NewAlarm, Level, ObjectCount };

  void SetScreen() override;
  void ChangeItemData() override;
  void OnClick() override;
  void Click_Change();

  void Bind(Binder& layout) override;

  Array<Ref<Object>, ObjectCount> _Obj;
  int _HeroNum = -1;
  bool isInParty = false;

 private:
  Ref<HeroCard> card_;
  Ref<Label> _Label;
  Ref<Label> name_;
};

}  // namespace tenfold
