#pragma once

#include "battle/effects/Pool.h"

namespace tenfold {

class Fighter;

/// A projectile. It flies straight, and the first living opponent it touches only decides when the blow lands:
/// the blow itself goes to whoever is the thrower's target by then.
class Hit final : public Pooled {
 public:
  void OnWake() override;
  void OnFrame() override;

  void Set(Fighter& thrower);

 private:
  void Touch(Object& other);
  Routine AutoRemove();

  float _Speed = 5.5f;    // units a scaled second
  Ref<Fighter> thrower_;  // absent while it is idle
};

}  // namespace tenfold
