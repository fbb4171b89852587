#include "battle/effects/HitMgr.h"

#include "battle/effects/Hit.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {
const LayoutClass<HitMgr> kHitMgr("HitMgr");
}  // namespace

Ref<Hit> HitMgr::CreateHit(Fighter& thrower, int kind) {
  Hit* hit = _Hits.Take<Hit>(kind, Owner());
  if (hit) hit->Set(thrower);
  return hit;
}

}  // namespace tenfold
