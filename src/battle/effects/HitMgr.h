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

 private:
  Pool _Hits{"Hit", ""};
};

}  // namespace tenfold
