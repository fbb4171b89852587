#pragma once

#include "battle/effects/Pool.h"
#include "core/base/SingleTon.h"

namespace tenfold {

class Fighter;
class Hit;

/// Keeps a battle's projectiles.
class HitMgr final : public SingleTon<HitMgr> {
 public:
  /// Throws one the way the fighter faces. Absent if that kind has no template.
  Ref<Hit> CreateHit(Fighter& thrower, int kind);
  /// Takes back one that has struck or flown out its time.
  void RemoveHit(Hit& hit);

 private:
  Pool hits_{"Hit", ""};
};

}  // namespace tenfold
