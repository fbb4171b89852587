/*
 * Flies a projectile along its yaw until its trigger touches a living fighter of the target side
 * or its time runs out. Both ends go through HitMgr::RemoveHit, which calls Set with false, and
 * there the thrower strikes if _Owner is still set.
 */
#include "battle/effects/Hit.h"

#include "battle/effects/HitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Object.h"
#include "host/world/Trigger.h"

namespace tenfold {

void Hit::OnWake() {
  Trigger& tip = Owner().Add<Trigger>();
  tip.radius = 0.1f;
  tip.onEnter.Add({this, &Hit::Touch});
}

void Hit::Set(const std::string& _Type, glm::vec3 /*targetPos*/, bool _Value) {
  _TargetType = _Type;
  _Start = _Value;
  if (_Start) return StartRoutine("AutoRemove", AutoRemove());
  // Emptied before the blow, so that one throw strikes once at most.
  if (const Ref<Unit> thrower = std::exchange(_Owner, nullptr)) {
    // The projectiles are thrown by fighters only.
    static_cast<Fighter&>(*thrower).ApplyNormalAttackDamage();
  }
}

// It keeps the way its thrower faced, and stops where it is if the thrower is gone.
void Hit::OnFrame() {
  if (!_Start || !_Owner) return;
  const float yaw = glm::radians(Owner().Yaw());
  // Yaw 0 flies along +z, yaw 90 along +x.
  Owner().SetPosition(Owner().position + glm::vec3(std::sin(yaw), 0, std::cos(yaw)) * (_Speed * GameClock().Delta()));
}

void Hit::Touch(Object& other) {
  if (!_Start || other.name.find(_TargetType) == std::string::npos) return;
  const Fighter* touched = nullptr;
  if (_TargetType == "Enemy") touched = other.Find<EnemyMgr>();
  if (_TargetType == "Hero") touched = other.Find<HeroMgr>();
  if (!touched || touched->GetRemainHP() <= 0) return;
  _Start = false;
  HitMgr::Instance()->RemoveHit(*this, _Num);
}

Routine Hit::AutoRemove() {
  constexpr float kLongestFlight = 5;
  co_await RealSeconds(kLongestFlight);
  // Cleared before RemoveHit, which would otherwise make the thrower strike: a flight that times
  // out does no damage.
  _Owner = nullptr;
  HitMgr::Instance()->RemoveHit(*this, _Num);
}

}  // namespace tenfold
