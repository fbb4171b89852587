#include "battle/effects/EffectMgr.h"

#include <limits>

#include "battle/effects/DamageEffect.h"
#include "battle/effects/ParticleEffect.h"
#include "battle/field/CameraMgr.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/world/Camera.h"

namespace tenfold {
namespace {

const LayoutClass<EffectMgr> kEffectMgr("EffectMgr");

bool Overlap(glm::vec2 a, glm::vec2 aSize, glm::vec2 b, glm::vec2 bSize) {
  const glm::vec2 apart = glm::abs(a - b) * 2.0f;
  return apart.x < aSize.x + bSize.x && apart.y < aSize.y + bSize.y;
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
  Play<HitEffect>(hitEffects_, number, target.WorldPosition() + glm::vec3{stray(), stray(), stray()});
}

void EffectMgr::CreateDamageEffect(const Object& target, DamageText kind, std::string text, TextPlace place) {
  const glm::vec3 point = target.WorldPosition() + glm::vec3(0, 0.35f, 0);
  if (auto* effect = damageEffects_.Take<DamageEffect>(static_cast<int>(kind), Owner())) {
    effect->SetText(std::move(text));
    effect->Show(point, FreeLane(point, place, *effect));
  }
}

// Each lane in turn is tried against where the other texts will be over the next moments, and the first that meets
// none of them is taken; if each meets some, the least crowded. They stack upwards, off the fighter and its bar. Beside
// a fighter, the lanes of the far flank are the last resort, taken only to keep out of an area that is kept clear.
glm::vec2 EffectMgr::FreeLane(glm::vec3 point, TextPlace place, const DamageEffect& text) {
  static const List<List<glm::vec2>> kLanes{
      {{0, 0}, {0, 34}, {0, 68}, {-84, 17}, {84, 17}, {0, 102}, {-84, 51}, {84, 51}, {0, 136}, {-84, 85}, {84, 85}},
      {{136, -96}, {146, -48}, {142, 0}, {128, 48}, {216, -72}, {216, -24}, {216, 24}, {216, 72}}};
  constexpr int kInTheWay = 1000;  // counts as that many texts met
  const double now = GameClock().Now();
  std::erase_if(placed_, [now](const PlacedText& other) { return now - other.born >= other.rise.life; });

  const Camera* camera = Camera::Current();
  const auto seen = camera ? camera->ToScreen(point) : std::nullopt;
  if (!seen) return kLanes[place][0];
  // The party keeps the middle of the screen, so the outer flank is the free one.
  const float flank = place == TextPlace::Beside && seen->position.x < 0 ? -1 : 1;
  List<glm::vec2> lanes;
  for (const glm::vec2 lane : kLanes[place]) lanes.emplace_back(lane.x * flank, lane.y);
  if (keptClear_ && place == TextPlace::Beside) {
    for (const glm::vec2 lane : kLanes[place]) lanes.emplace_back(-lane.x * flank, lane.y);
  }

  PlacedText placed{{}, text.Extent(), text.Rise(), now};
  const auto inTheWay = [&] {
    if (!keptClear_) return false;
    const Rect area = *keptClear_;
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
      if (Overlap(placed.At(share * placed.rise.life), placed.size, area.Centre(), area.Size())) return true;
    }
    return false;
  };
  glm::vec2 best{};
  int fewest = std::numeric_limits<int>::max();
  for (const glm::vec2 lane : lanes) {
    placed.at = seen->position + lane;
    int crowding = inTheWay() ? kInTheWay : 0;
    for (const auto& other : placed_) {
      for (const float ahead : {0.0f, 0.15f, 0.3f, 0.45f}) {
        const double age = now - other.born + ahead;
        if (age >= other.rise.life) break;
        if (Overlap(placed.At(ahead), placed.size, other.At(age), other.size)) {
          ++crowding;
          break;
        }
      }
    }
    if (crowding < fewest) {
      fewest = crowding;
      best = lane;
    }
    if (crowding == 0) break;
  }
  placed.at = seen->position + best;
  placed_.push_back(placed);
  return best;
}

void EffectMgr::CreateDieEffect(const Object& target) { Play<DieEffect>(dieEffects_, 0, target.WorldPosition()); }

}  // namespace tenfold
