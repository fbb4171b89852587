#include "battle/effects/HitMgr.h"

#include "battle/effects/Hit.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {
const LayoutClass<HitMgr> kHitMgr("HitMgr");
}  // namespace

Ref<Hit> HitMgr::CreateHit(Fighter& thrower, int kind) {
  Hit* hit = hits_.Take<Hit>(kind, Owner());
  if (hit) hit->Set(thrower);
  return hit;
}

void HitMgr::RemoveHit(Hit& hit) { hits_.Return(hit); }

}  // namespace tenfold
