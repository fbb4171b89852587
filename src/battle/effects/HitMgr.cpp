/*
 * Lends out projectiles by kind: CreateHit moves the first idle one to the flying list, making one
 * if none is idle, and RemoveHit ends the flight, hides it and puts it back.
 */
#include "battle/effects/HitMgr.h"

#include "battle/effects/Hit.h"
#include "core/device/ResourceMgr.h"
#include "host/runtime/Object.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {
const LayoutClass<HitMgr> kHitMgr("HitMgr");
}  // namespace

Ref<Hit> HitMgr::CreateHit(Object* _OwnerTransform, glm::vec3 targetPosition, const std::string& targetType, int _Num) {
  constexpr glm::vec3 kHandHeight(0, 0.25f, 0);
  if (!_OwnerTransform || _Num < 0 || _Num >= kKinds) return nullptr;
  List<Ref<Hit>>& idle = _DisabledHit[_Num];
  if (idle.empty()) {
    const Ref<Object> made = ResourceMgr::Instance()->GetPrefab("Hit", "", _Num);
    if (!made) return nullptr;
    made->SetShown(false);
    made->SetParent(Owner());
    made->SetScale(glm::vec3(1));
    Hit* hit = made->Find<Hit>();
    // A template without a Hit is given one here.
    if (!hit) hit = &made->Add<Hit>();
    hit->_Num = _Num;
    // A new one joins the idle list first, so that new and reused ones are launched by the same
    // steps below.
    idle.push_back(hit);
  }

  Hit& hit = *idle[0];
  hit.Owner().SetWorldPosition(_OwnerTransform->WorldPosition() + kHandHeight);
  // Hit steers by this yaw on each frame.
  hit.Owner().SetAngles(_OwnerTransform->angles);
  hit.Owner().SetShown(true);
  hit.Set(targetType, targetPosition, true);
  _EnabledHit[_Num].push_back(&hit);
  idle.RemoveAt(0);
  return _EnabledHit[_Num].back();
}

void HitMgr::RemoveHit(Hit& _Effect, int _Num) {
  _Effect.Set("None", glm::vec3(0), false);
  _EnabledHit[_Num].Remove(&_Effect);
  _Effect.Owner().SetShown(false);
  _DisabledHit[_Num].push_back(&_Effect);
}

}  // namespace tenfold
