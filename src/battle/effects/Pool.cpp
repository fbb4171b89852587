/*
 * Builds new effect objects for TakeIdle and puts finished effects back into the idle list that
 * their number selects.
 */
#include "battle/effects/Pool.h"

#include "core/device/ResourceMgr.h"

namespace tenfold {

void ReturnIdle(PoolLists& playing, PoolLists& idle, Pooled& effect) {
  playing[effect._Num].Remove(&effect);
  effect.Owner().SetShown(false);
  idle[effect._Num].push_back(&effect);
}

Object* MakeEffect(std::string_view sub, int number, Object& parent) {
  const Ref<Object> object = ResourceMgr::Instance()->GetPrefab("effect", sub, number);
  if (!object) return nullptr;
  // Hidden from the start, so whoever takes the effect has to show it.
  object->SetShown(false);
  object->SetParent(parent);
  object->SetScale(glm::vec3(1));
  return object.Get();
}

}  // namespace tenfold
