/*
 * Reports which triggers of a group a moving ball meets, stays with and leaves. Enabled triggers
 * stand in one shared list; after a frame, a trigger with listeners sweeps its way since the last
 * test against that list. The result is compared with the previous one to tell entering from
 * leaving.
 */
#include "host/world/Trigger.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

// Raw pointers, in the order of enabling. A trigger must be disabled before it is destroyed, or
// its pointer would dangle here.
std::vector<Trigger*> liveTriggers;

void BuildTrigger(LayoutNode& node) {
  Trigger& trigger = node.Add<Trigger>();
  node.Read("radius", trigger.radius);
  node.Read("centre", trigger.centre);
  node.Read("group", trigger.group);
}

const LayoutTag kTriggerTag("trigger", BuildTrigger, LayoutTag::Makes::Attachment);

/// How far a point gets on its way before it is within `reach` of the target, if it ever is.
std::optional<float> DistanceToContact(glm::vec3 from, glm::vec3 to, glm::vec3 target, float reach) {
  // Solves for the point on the way whose distance to the target equals reach. From (0,0,0) to
  // (10,0,0) with target (5,3,0) and reach 5, excess is 34 - 25 = 9 and ahead is 5, so contact
  // comes at 5 - sqrt(25 - 9) = 1.
  const glm::vec3 offset = target - from;
  const float excess = glm::dot(offset, offset) - reach * reach;
  // Already in contact at the start, which also settles a trigger that has not moved.
  if (excess <= 0) return 0;
  const float length = glm::distance(from, to);
  const float ahead = length > 0 ? glm::dot(offset, to - from) / length : 0;
  // Either the target is not ahead, or the line passes it too far off. This also keeps the root
  // below from taking a negative number.
  if (ahead <= 0 || ahead * ahead < excess) return std::nullopt;
  const float distance = ahead - std::sqrt(ahead * ahead - excess);
  return distance <= length ? std::optional(distance) : std::nullopt;
}

bool Holds(const std::vector<Ref<Trigger>>& triggers, const Ref<Trigger>& trigger) {
  return std::ranges::find(triggers, trigger) != triggers.end();
}

}  // namespace

void Trigger::OnEnable() {
  liveTriggers.push_back(this);
  // Starts the first sweep here, not at the place where it was last hidden.
  testedAt_ = WorldCentre();
}

void Trigger::OnDisable() {
  std::erase(liveTriggers, this);
  // Contacts are dropped without onExit. The new count makes a report that is under way stop.
  touching_.clear();
  ++timesDisabled_;
}

glm::vec3 Trigger::WorldCentre() const { return Owner().ToWorld(centre); }

std::vector<Ref<Trigger>> Trigger::MetBetween(glm::vec3 from, glm::vec3 to) const {
  std::vector<std::pair<float, Trigger*>> contacts;
  for (Trigger* other : liveTriggers) {
    if (other == this || other->group != group) continue;
    // Two balls touch when their centres are as close as the sum of the radii, so this one can be
    // swept as a point. The others count as standing where they are now.
    if (const auto distance = DistanceToContact(from, to, other->WorldCentre(), radius + other->radius)) {
      contacts.emplace_back(*distance, other);
    }
  }
  // Those touched from the start all have distance 0 and keep the order of the list.
  std::ranges::stable_sort(contacts, {}, [](const auto& contact) { return contact.first; });
  std::vector<Ref<Trigger>> met;
  for (const auto& [distance, other] : contacts) met.push_back(other);
  return met;
}

void Trigger::OnAfterFrame() {
  // testedAt_ stays as it is, so the first test after a listener is added covers the whole way
  // since.
  if (onEnter.IsEmpty() && onStay.IsEmpty() && onExit.IsEmpty()) return;
  const glm::vec3 now = WorldCentre();
  const std::vector<Ref<Trigger>> met = MetBetween(std::exchange(testedAt_, now), now);
  // Stored before any listener runs. The loops below use local copies, so a listener that disables
  // this trigger can clear touching_ without disturbing them.
  const std::vector<Ref<Trigger>> before = std::exchange(touching_, met);

  // A listener may hide this trigger, which ends the reports, or destroy another.
  const auto report = [this, run = timesDisabled_](const CallbackList<Object&>& listeners, const Ref<Trigger>& other) {
    if (other && run == timesDisabled_) listeners(other->Owner());
  };
  // With A and B before and B and C now, A is left first; then B stays, and C is entered and also
  // stays in the same frame.
  for (const Ref<Trigger>& other : before) {
    if (!Holds(met, other)) report(onExit, other);
  }
  for (const Ref<Trigger>& other : met) {
    if (!Holds(before, other)) report(onEnter, other);
    report(onStay, other);
  }
}

}  // namespace tenfold
