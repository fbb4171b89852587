#include "battle/effects/Hit.h"

#include "battle/effects/HitMgr.h"
#include "battle/fighters/Fighter.h"
#include "host/runtime/Clock.h"
#include "host/world/Trigger.h"

namespace tenfold {

void Hit::OnWake() {
  Trigger& tip = Owner().Add<Trigger>();
  tip.radius = 0.1f;
  tip.onEnter.Add({this, &Hit::Touch});
}

void Hit::Set(Fighter& thrower) {
  constexpr glm::vec3 kHandHeight(0, 0.25f, 0);
  thrower_ = &thrower;
  Owner().SetWorldPosition(thrower.Position() + kHandHeight);
  Owner().angles = thrower.Owner().angles;
  Owner().SetShown(true);
  StartRoutine("AutoRemove", AutoRemove());
}

void Hit::OnFrame() {
  if (!thrower_) return;
  const float yaw = glm::radians(Owner().Yaw());
  Owner().position += glm::vec3(std::sin(yaw), 0, std::cos(yaw)) * (_Speed * GameClock().Delta());
}

void Hit::Touch(Object& other) {
  const Fighter* touched = other.Find<Fighter>();
  if (!thrower_ || !touched || touched->IsHero() == thrower_->IsHero() || touched->GetRemainHP() <= 0) return;
  const Ref<Fighter> thrower = std::exchange(thrower_, nullptr);
  HitMgr::Instance()->RemoveHit(*this);
  thrower->ApplyNormalAttackDamage();
}

Routine Hit::AutoRemove() {
  constexpr float kLongestFlight = 5;
  co_await RealSeconds(kLongestFlight);
  thrower_ = nullptr;
  HitMgr::Instance()->RemoveHit(*this);
}

}  // namespace tenfold
