#include "battle/effects/EffectMgr.h"

#include "battle/effects/DamageEffect.h"
#include "battle/effects/ParticleEffect.h"
#include "battle/field/CameraMgr.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/world/Camera.h"

namespace tenfold {
namespace {

const LayoutClass<EffectMgr> kEffectMgr("EffectMgr");

/// The same place in the picture but nearer to the camera, since a fighter would hide what happens inside it.
glm::vec3 BeforeTheBody(glm::vec3 point) {
  constexpr float kBodyDepth = 0.4f;
  const Camera* camera = Camera::Current();
  return camera ? point + glm::normalize(camera->Owner().WorldPosition() - point) * kBodyDepth : point;
}

}  // namespace

void EffectMgr::Play(Pool& pool, int number, glm::vec3 point, float yaw) {
  auto* effect = pool.Take<ParticleEffect>(number, Owner());
  if (!effect) return;
  effect->Owner().angles.y = yaw;
  effect->Set(point);
}

void EffectMgr::CreateSkillEffect(const Object& target, int number) {
  Play(_SkillEffects, number, target.WorldPosition(), target.Yaw());
}

void EffectMgr::CreateUserSkillEffect(int number) {
  const Object& rig = CameraMgr::Instance()->MainRig();
  Play(_UserSkillEffects, number, rig.WorldPosition(), rig.Yaw());
}

void EffectMgr::CreateHitEffect(const Object& target, int number) {
  constexpr float kScatter = 0.15f;
  const auto stray = [] { return Service<Random>().Float(-kScatter, kScatter); };
  Play(_HitEffects, number, BeforeTheBody(target.WorldPosition() + glm::vec3{stray(), stray(), stray()}));
}

void EffectMgr::CreateDamageEffect(const Object& target, DamageText kind, std::string text) {
  constexpr glm::vec3 kOverhead(0, 0.35f, 0);
  // Taken in turn, so that texts of the same moment do not lie on each other.
  static const List<glm::vec2> kLanes{{0, 0}, {-18, 26}, {18, -24}};
  _NextLane = (_NextLane + 1) % kLanes.Count();
  if (auto* effect = _DamageEffects.Take<DamageEffect>(static_cast<int>(kind), Owner())) {
    effect->Set(target.WorldPosition() + kOverhead, kLanes[_NextLane], std::move(text));
  }
}

void EffectMgr::CreateDieEffect(const Object& target) { Play(_DieEffects, 0, target.WorldPosition()); }

}  // namespace tenfold
