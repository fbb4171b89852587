#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class HeroCard;
class Label;

/// One of the party editor's four slots.
class PartyItem final : public Component {
 public:
  void SetItem(int slot);
  void OnClick();
  void CheckParticleOnOff(bool on);
  void LevelOnOff(bool on);

  void Bind(Binder& layout) override;

 private:
  Ref<HeroCard> card_;
  Ref<Label> name_;
  Ref<Object> vacancy_;
  Ref<Object> mark_;
  int _Num = 0;
  int _HeroNum = -1;
};

}  // namespace tenfold
