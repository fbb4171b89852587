#include "battle/effects/EffectMgr.h"

#include <algorithm>
#include <array>
#include <limits>

#include "battle/effects/DamageEffect.h"
#include "battle/effects/ParticleEffect.h"
#include "battle/field/CameraMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Canvas.h"
#include "host/world/Camera.h"

namespace tenfold {
namespace {

const LayoutClass<EffectMgr> kEffectMgr("EffectMgr");

bool Overlap(glm::vec2 a, glm::vec2 aSize, glm::vec2 b, glm::vec2 bSize) {
  const glm::vec2 apart = glm::abs(a - b) * 2.0f;
  return apart.x < aSize.x + bSize.x && apart.y < aSize.y + bSize.y;
}

/// Where one of the screen's own pictures lies over the world, if it is in the way: the bars, the stage panel, the
/// counters. A cover of the whole screen that dims it puts the fight aside, and the texts with it; one that hardly
/// shades it is left out, as no lane could keep off it. Each is taken a little wider, since the camera follows the
/// party and carries the texts with it while they rise.
std::optional<Rect> AreaOf(const LayerSprite& sprite) {
  constexpr float kCameraDrift = 16;  // sideways, as the party walks across the screen
  constexpr float kDims = 0.25f;      // how opaque a cover is that puts what lies under it aside
  if (!sprite.drawn || sprite.opacity <= 0 || sprite.alpha <= 0) return std::nullopt;
  const Rect area = sprite.bounds.Intersection(sprite.clip);
  if (area.IsEmpty()) return std::nullopt;
  if (area.Grown(1).Intersection(Canvas::kScreen) == Canvas::kScreen) {
    if (sprite.alpha * sprite.opacity >= kDims) return Canvas::kScreen;
    return std::nullopt;
  }
  return Rect{area.min - glm::vec2(kCameraDrift, 0), area.max + glm::vec2(kCameraDrift, 0)};
}

/// For areas that are not empty.
bool Holds(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

/// Those of the areas that lie in no other, as a bar does that holds its icons, each once: they are met by whatever
/// meets any.
List<Rect> Outermost(List<Rect> areas) {
  std::ranges::sort(areas, std::greater{}, [](const Rect& area) { return area.Size().x * area.Size().y; });
  List<Rect> outermost;
  for (const Rect& area : areas) {
    if (std::ranges::none_of(outermost, [&](const Rect& outer) { return Holds(outer, area); })) {
      outermost.push_back(area);
    }
  }
  return outermost;
}

}  // namespace

void EffectMgr::OnStart() {
  constexpr int kUserSkillEffects = 20;
  constexpr int kHitEffects = 200;
  constexpr int kDamageKinds = 7;
  const int skills = CSVMgr::Instance()->GetSkillCount();
  for (PoolLists* lists : {&_EnabledSkillEffect, &_DisabledSkillEffect}) lists->assign(skills, {});
  for (PoolLists* lists : {&_EnabledUserSkillEffect, &_DisabledUserSkillEffect}) lists->assign(kUserSkillEffects, {});
  for (PoolLists* lists : {&_EnabledHitEffect, &_DisabledHitEffect}) lists->assign(kHitEffects, {});
  for (PoolLists* lists : {&_EnabledDamageEffect, &_DisabledDamageEffect}) lists->assign(kDamageKinds, {});
}

template <class Effect>
void EffectMgr::Play(PoolLists& playing, PoolLists& idle, std::string_view sub, int number, glm::vec3 point,
                     float yaw) {
  if (Effect* effect = TakeIdle<Effect>(playing, idle, sub, number, Owner())) effect->Set(point, yaw);
}

void EffectMgr::CreateSkillEffect(const Object& _Target, int _Num) {
  Play<SkillEffect>(_EnabledSkillEffect, _DisabledSkillEffect, "skill", _Num, _Target.WorldPosition(), _Target.Yaw());
}

void EffectMgr::CreateUserSkillEffect(int _Num) {
  const Object& rig = CameraMgr::Instance()->MainRig();
  Play<UserSkillEffect>(_EnabledUserSkillEffect, _DisabledUserSkillEffect, "UserSkill", _Num, rig.WorldPosition(),
                        rig.Yaw());
}

void EffectMgr::CreateHitEffect(const Object& _Target, int _Num) {
  constexpr float kScatter = 0.15f;
  const auto stray = [] { return Service<Random>().Float(-kScatter, kScatter); };
  Play<HitEffect>(_EnabledHitEffect, _DisabledHitEffect, "hit", _Num,
                  _Target.WorldPosition() + glm::vec3{stray(), stray(), stray()});
}

void EffectMgr::RemoveSkillEffect(Pooled& _Effect, int /*_Num*/) {
  ReturnIdle(_EnabledSkillEffect, _DisabledSkillEffect, _Effect);
}

void EffectMgr::RemoveUserSkillEffect(Pooled& _Effect, int /*_Num*/) {
  ReturnIdle(_EnabledUserSkillEffect, _DisabledUserSkillEffect, _Effect);
}

void EffectMgr::RemoveHitEffect(Pooled& _Effect, int /*_Num*/) {
  ReturnIdle(_EnabledHitEffect, _DisabledHitEffect, _Effect);
}

void EffectMgr::RemoveDamageEffect(Pooled& _Effect, int /*_Num*/) {
  ReturnIdle(_EnabledDamageEffect, _DisabledDamageEffect, _Effect);
}

void EffectMgr::RemoveDieEffect(Pooled& _Effect, int /*_Num*/) {
  ReturnIdle(_EnabledDieEffect, _DisabledDieEffect, _Effect);
}

void EffectMgr::CreateDamageEffect(const Object& _Target, DamageText _Num, std::string _Text, TextPlace place) {
  const glm::vec3 point = _Target.WorldPosition() + glm::vec3(0, 0.35f, 0);
  if (auto* effect = TakeIdle<DamageEffect>(_EnabledDamageEffect, _DisabledDamageEffect, "damage",
                                            static_cast<int>(_Num), Owner())) {
    effect->SetText(std::move(_Text));
    effect->Show(point, FreeLane(point, place, *effect));
  }
}

// Only the pictures that have changed are worked out again. Most stand still, and of those only the ones that lie in
// no other still one are kept, beside the few that move: whatever meets a picture meets one of these.
void EffectMgr::FindScreenPictures() {
  if (GameClock().Frame() == picturesFrame_) return;
  picturesFrame_ = GameClock().Frame();
  const Canvas& canvas = Service<Canvas>();
  const std::vector<LayerSprite>& sprites = canvas.LayerSprites();
  const bool changed = canvas.LayerSpritesChanges() != picturesChanges_;
  // Anew when the sprites were found anew, or when more has changed than the canvas's last change tells.
  const bool anew = canvas.LayerSpritesFound() > picturesChanges_ || sprites.size() != areas_.size() ||
                    keptClear_ != picturesKeptClear_ ||
                    (changed && canvas.LayerSpritesChangedFrom() != picturesChanges_);
  if (!anew && !changed) return;

  bool moved = anew;
  bool stillOnesMoved = anew;
  if (anew) {
    areas_.resize(sprites.size());
    for (std::size_t index = 0; index < sprites.size(); ++index) areas_[index] = AreaOf(sprites[index]);
    moving_.clear();
  } else {
    for (const std::size_t index : canvas.LayerSpritesChanged()) {
      std::optional<Rect> area = AreaOf(sprites[index]);
      if (area == areas_[index]) continue;
      areas_[index] = area;
      moved = true;
      if (std::ranges::find(moving_, index) == moving_.end()) {
        moving_.push_back(index);
        stillOnesMoved = true;
      }
    }
  }
  picturesChanges_ = canvas.LayerSpritesChanges();
  picturesKeptClear_ = keptClear_;
  if (!moved) return;

  // Those that have moved once and stand still again are taken among the still ones, once there are many of them.
  constexpr std::size_t kMostMoving = 16;
  if (moving_.size() > kMostMoving) moving_.clear();
  if (stillOnesMoved) {
    List<Rect> still;
    for (std::size_t index = 0; index < areas_.size(); ++index) {
      if (areas_[index] && std::ranges::find(moving_, index) == moving_.end()) still.push_back(*areas_[index]);
    }
    if (keptClear_) still.push_back(*keptClear_);
    stillOutermost_ = Outermost(std::move(still));
  }
  movingAreas_.clear();
  for (const std::size_t index : moving_) {
    if (areas_[index]) movingAreas_.push_back(*areas_[index]);
  }
  outermost_.reset();
}

// Of the still ones that lie in no other still one, those that lie in no moving one either; and the moving ones that
// lie in no other, each once.
const List<Rect>& EffectMgr::OutermostPicturesNow() {
  FindScreenPictures();
  if (outermost_) return *outermost_;
  const auto wider = [](const Rect& outer, const Rect& inner) { return outer != inner && Holds(outer, inner); };
  List<Rect>& outermost = outermost_.emplace();
  for (const Rect& still : stillOutermost_) {
    if (std::ranges::none_of(movingAreas_, [&](const Rect& area) { return wider(area, still); })) {
      outermost.push_back(still);
    }
  }
  for (auto area = movingAreas_.begin(); area != movingAreas_.end(); ++area) {
    const bool within = std::ranges::any_of(stillOutermost_, [&](const Rect& still) { return Holds(still, *area); }) ||
                        std::ranges::any_of(movingAreas_, [&](const Rect& other) { return wider(other, *area); }) ||
                        std::find(movingAreas_.begin(), area, *area) != area;
    if (!within) outermost.push_back(*area);
  }
  return outermost;
}

bool EffectMgr::MeetsScreenPicture(const Rect& text) {
  FindScreenPictures();
  const auto meets = [&](const Rect& area) { return !area.Intersection(text).IsEmpty(); };
  return std::ranges::any_of(stillOutermost_, meets) || std::ranges::any_of(movingAreas_, meets);
}

// Each lane in turn is tried against where the other texts will be over the next moments, and the first that meets
// none of them is taken; if each meets some, the least crowded. They stack upwards, off the fighter and its bar. Beside
// a fighter, the lanes of the far flank are the last resort, taken only to keep off the screen's own pictures and an
// area that is kept clear.
glm::vec2 EffectMgr::FreeLane(glm::vec3 point, TextPlace place, const DamageEffect& text) {
  static const List<List<glm::vec2>> kLanes{
      {{0, 0},
       {0, 34},
       {0, 68},
       {-84, 17},
       {84, 17},
       {0, 102},
       {-84, 51},
       {84, 51},
       {0, 136},
       {-84, 85},
       {84, 85},
       {-168, 17},
       {168, 17},
       {-168, 51},
       {168, 51}},
      {{136, -96}, {146, -48}, {142, 0}, {128, 48}, {216, -72}, {216, -24}, {216, 24}, {216, 72}}};
  constexpr int kInTheWay = 1000;           // counts as that many texts met
  constexpr int kFarFlank = kInTheWay / 2;  // so that it is only taken to keep out of the way
  const double now = GameClock().Now();
  std::erase_if(placed_, [now](const PlacedText& other) { return now - other.born >= other.rise.life; });

  const Camera* camera = Camera::Current();
  const auto seen = camera ? camera->ToScreen(point) : std::nullopt;
  if (!seen) return kLanes[place][0];
  // The party keeps the middle of the screen, so the outer flank is the free one.
  const float flank = place == TextPlace::Beside && seen->position.x < 0 ? -1 : 1;
  List<std::pair<glm::vec2, int>> lanes;  // with what it costs to take one
  for (const glm::vec2 lane : kLanes[place]) lanes.emplace_back(glm::vec2(lane.x * flank, lane.y), 0);
  if (place == TextPlace::Beside) {
    for (const glm::vec2 lane : kLanes[place]) lanes.emplace_back(glm::vec2(-lane.x * flank, lane.y), kFarFlank);
  }

  const List<Rect>& screenPictures = OutermostPicturesNow();
  PlacedText placed{{}, text.Extent(), text.Rise(), now};
  // How far it will have risen, the same for every lane: while it is not yet fading, and over the next moments; and
  // where each of the others will be by then.
  constexpr std::array kShares{0.0f, 0.2f, 0.4f, 0.6f};
  constexpr std::array kAhead{0.0f, 0.15f, 0.3f, 0.45f};
  std::array<glm::vec2, kShares.size()> risen;
  for (std::size_t i = 0; i < kShares.size(); ++i) risen[i] = placed.rise.At(kShares[i] * placed.rise.life);
  std::array<glm::vec2, kAhead.size()> risenAhead;
  for (std::size_t i = 0; i < kAhead.size(); ++i) risenAhead[i] = placed.rise.At(kAhead[i]);
  struct Other {
    glm::vec2 size;
    std::size_t moments = 0;  // until it is gone
    std::array<glm::vec2, kAhead.size()> at;
  };
  List<Other> others;
  for (const auto& other : placed_) {
    Other& ahead = others.emplace_back(Other{other.size});
    for (; ahead.moments < kAhead.size(); ++ahead.moments) {
      const double age = now - other.born + kAhead[ahead.moments];
      if (age >= other.rise.life) break;
      ahead.at[ahead.moments] = other.At(age);
    }
  }
  const auto inTheWay = [&] {
    for (const Rect& area : screenPictures) {
      for (const glm::vec2 rise : risen) {
        if (Overlap(placed.at + rise, placed.size, area.Centre(), area.Size())) return true;
      }
    }
    return false;
  };
  glm::vec2 best{};
  int fewest = std::numeric_limits<int>::max();
  for (const auto& [lane, cost] : lanes) {
    placed.at = seen->position + lane;
    int crowding = cost + (inTheWay() ? kInTheWay : 0);
    for (const Other& other : others) {
      for (std::size_t moment = 0; moment < other.moments; ++moment) {
        if (Overlap(placed.at + risenAhead[moment], placed.size, other.at[moment], other.size)) {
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

void EffectMgr::CreateDieEffect(const Object& _Target) {
  Play<DieEffect>(_EnabledDieEffect, _DisabledDieEffect, "die", 0, _Target.WorldPosition());
}

}  // namespace tenfold
