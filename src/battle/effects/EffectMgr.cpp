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

template <class Effect>
void EffectMgr::Play(Pool& pool, int number, glm::vec3 point, float yaw) {
  if (Effect* effect = pool.Take<Effect>(number, Owner())) effect->Set(point, yaw);
}

void EffectMgr::CreateSkillEffect(const Object& target, int number) {
  Play<SkillEffect>(skillEffects_, number, target.WorldPosition(), target.Yaw());
}

void EffectMgr::CreateUserSkillEffect(int number) {
  const Object& rig = CameraMgr::Instance()->MainRig();
  Play<UserSkillEffect>(userSkillEffects_, number, rig.WorldPosition(), rig.Yaw());
}

void EffectMgr::CreateHitEffect(const Object& target, int number) {
  constexpr float kScatter = 0.15f;
  const auto stray = [] { return Service<Random>().Float(-kScatter, kScatter); };
  Play<HitEffect>(hitEffects_, number, BeforeTheBody(target.WorldPosition() + glm::vec3{stray(), stray(), stray()}));
}

void EffectMgr::CreateDamageEffect(const Object& target, DamageText kind, std::string text, TextPlace place) {
  const glm::vec3 point = target.WorldPosition() + glm::vec3(0, 0.35f, 0);
  if (auto* effect = damageEffects_.Take<DamageEffect>(static_cast<int>(kind), Owner())) {
    effect->Set(point, NextLane(point, place), std::move(text));
  }
}

// Lanes are taken in turn, so that texts of the same moment do not lie on each other.
glm::vec2 EffectMgr::NextLane(glm::vec3 point, TextPlace place) {
  static const List<List<glm::vec2>> kLanes{{{0, 0}, {-18, 26}, {18, -24}},
                                            {{136, -96}, {146, -48}, {142, 0}, {128, 48}, {216, -72}, {216, 8}}};
  int& last = lastLane_[place];
  last = (last + 1) % kLanes[place].Count();
  glm::vec2 lane = kLanes[place][last];

  // The party keeps the middle of the screen, so the outer flank is the free one.
  const Camera* camera = Camera::Current();
  const auto seen = camera ? camera->ToScreen(point) : std::nullopt;
  if (place == TextPlace::Beside && seen && seen->position.x < 0) lane.x = -lane.x;
  return lane;
}

void EffectMgr::CreateDieEffect(const Object& target) { Play<DieEffect>(dieEffects_, 0, target.WorldPosition()); }

}  // namespace tenfold
