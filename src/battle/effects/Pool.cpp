#include "battle/effects/Pool.h"

#include "core/device/ResourceMgr.h"

namespace tenfold {

void Pool::Return(Pooled& object) {
  object.Owner().SetShown(false);
  idle_[object._Num].push_back(&object);
}

Pooled* Pool::TakeIdle(int number) {
  auto& idle = idle_[number];
  if (idle.empty()) return nullptr;
  Pooled* oldest = idle.front().Get();
  idle.pop_front();
  return oldest;
}

Object* Pool::Make(int number, Object& parent) const {
  if (number < 0) return nullptr;
  const Ref<Object> object = ResourceMgr::Instance()->GetPrefab(type_, sub_, number);
  if (!object) return nullptr;
  object->SetShown(false);
  object->SetParent(parent);
  return object.Get();
}

}  // namespace tenfold
