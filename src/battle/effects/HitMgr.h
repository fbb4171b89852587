#pragma once

#include <string>

#include <glm/glm.hpp>

#include "core/base/SingleTon.h"

namespace tenfold {

class Hit;

/// Keeps a battle's projectiles, a pool for each of the three kinds. The pools only grow.
class HitMgr final : public SingleTon<HitMgr> {
 public:
  static constexpr int kKinds = 3;

  /// Throws one of kind `_Num` from the thrower's object, the way it faces, aimed at the side that `targetType` names.
  /// Null without a thrower or a template. `targetPosition` is not used. The caller makes itself its `_Owner`.
  Ref<Hit> CreateHit(Object* _OwnerTransform, glm::vec3 targetPosition, const std::string& targetType, int _Num);
  /// Takes one back that has struck or flown out its time; the thrower strikes first, if it is still set.
  void RemoveHit(Hit& _Effect, int _Num);

 private:
  Array<List<Ref<Hit>>, kKinds> _EnabledHit;   // flying
  Array<List<Ref<Hit>>, kKinds> _DisabledHit;  // idle
};

}  // namespace tenfold
