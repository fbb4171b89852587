#include "battle/effects/EffectMgr.h"

#include "battle/effects/DamageEffect.h"
#include "battle/effects/ParticleEffect.h"
#include "battle/field/CameraMgr.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {
const LayoutClass<EffectMgr> kEffectMgr("EffectMgr");
}  // namespace

void EffectMgr::Play(Pool& pool, int number, glm::vec3 point) {
  if (auto* effect = pool.Take<ParticleEffect>(number, Owner())) effect->Set(point);
}

void EffectMgr::CreateSkillEffect(const Object& target, int number) {
  Play(_SkillEffects, number, target.WorldPosition());
}

void EffectMgr::CreateUserSkillEffect(int number) {
  Play(_UserSkillEffects, number, CameraMgr::Instance()->MainRig().WorldPosition());
}

void EffectMgr::CreateHitEffect(const Object& target, int number) {
  constexpr float kScatter = 0.15f;
  const auto stray = [] { return Service<Random>().Float(-kScatter, kScatter); };
  Play(_HitEffects, number, target.WorldPosition() + glm::vec3{stray(), stray(), stray()});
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
