/*
 * Carries a component through waking, enabling, disabling and destruction, and passes its routines
 * and delayed calls to the Scheduler under the component and a name. The flags change before the
 * matching callback runs, so a callback that leads back here finds them up to date.
 */
#include "host/runtime/Component.h"

#include "host/runtime/Guard.h"
#include "host/runtime/Object.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/Scheduler.h"

namespace tenfold {

void Component::SetEnabled(bool enabled) {
  if (enabled != enabled_) MarkAltered();
  enabled_ = enabled;
  Settle();
}

void Component::MarkAltered() {
  if (owner_) owner_->MarkAltered();
}

void Component::StartRoutine(std::string_view name, Routine routine) {
  if (!IsAlive() || !owner_->IsVisible()) return;
  hasRoutines_ = true;
  Service<Scheduler>().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Service<Scheduler>().Stop(*this, name); }

void Component::RestartRoutine(std::string_view name, Routine routine) {
  StopRoutine(name);
  StartRoutine(name, std::move(routine));
}

void Component::StopAllRoutines() {
  // The flag spares components that never started a routine a call to the scheduler.
  if (std::exchange(hasRoutines_, false)) Service<Scheduler>().StopAll(*this);
}

bool Component::IsRoutineRunning(std::string_view name) const { return Service<Scheduler>().IsRunning(*this, name); }

void Component::CallAfter(std::string_view name, float seconds, Action call) {
  Service<Scheduler>().CallAfter(*this, name, seconds, std::move(call));
}

void Component::CancelCall(std::string_view name) { Service<Scheduler>().Cancel(*this, name); }

void Component::Wake() {
  if (!IsAlive() || std::exchange(awake_, true)) return;
  Guard(*this, "OnWake", [this] { OnWake(); });
}

// Compares what is with what was last announced, so that callbacks may show and hide things in any order.
void Component::Settle() {
  // This must precede the early return below: a disabled component on a hidden object has no
  // change to announce, yet its routines must end.
  if (!owner_->IsVisible()) StopAllRoutines();
  const bool live = IsAlive() && awake_ && enabled_ && owner_->IsVisible();
  // If OnEnable hides the object, the nested Settle already finds live_ true and so runs
  // OnDisable.
  if (live == std::exchange(live_, live)) return;
  if (live) {
    Service<Runtime>().Enlist(*this);
    Guard(*this, "OnEnable", [this] { OnEnable(); });
  } else {
    Guard(*this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::Destroy() {
  // Clearing awake_ first keeps a second call from running OnDestroy again.
  if (std::exchange(awake_, false)) Guard(*this, "OnDestroy", [this] { OnDestroy(); });
  live_ = false;
  MarkDestroyed();
}

}  // namespace tenfold
