/*
 * Moves an object towards its destination frame by frame and turns it on the way. SetDestination
 * and OnFrame note in leftAt_ where the object stands, and the agent counts as moving only while
 * the object is exactly there and not yet at the destination. When it is to keep apart, Clear
 * tests the step against the agents of its siblings, with radii from Room.
 */
#include "host/world/Agent.h"

#include <algorithm>
#include <cmath>

#include "host/runtime/Clock.h"
#include "host/runtime/Object.h"
#include "host/runtime/markup/Loader.h"
#include "host/world/Model.h"
#include "host/world/data/ModelData.h"

namespace tenfold {
namespace {

void BuildAgent(LayoutNode& node) {
  Agent& agent = node.Add<Agent>();
  node.Read("speed", agent.speed);
  node.Read("turnSpeed", agent.turnSpeed);
}

glm::vec2 Ground(glm::vec3 point) { return {point.x, point.z}; }

const LayoutTag kAgentTag("agent", BuildAgent, LayoutTag::Makes::Attachment);

}  // namespace

void Agent::SetDestination(glm::vec3 destination, bool apart) {
  if (!IsEnabled()) return;
  destination_ = destination;
  apart_ = apart;
  leftAt_ = Owner().position;
}

bool Agent::IsMoving() const { return destination_ && Owner().position == leftAt_ && *destination_ != leftAt_; }

glm::vec3 Agent::Destination() const { return IsMoving() ? *destination_ : Owner().position; }

void Agent::OnFrame() {
  if (!IsMoving()) return destination_.reset();
  Object& walker = Owner();
  const float delta = GameClock().Delta();
  const glm::vec3 way = *destination_ - walker.position;
  if (way.x != 0 || way.z != 0) {
    // Yaw 0 faces +Z and 90 faces +X. The remainder picks the shorter way round: from 350 to 10
    // degrees, the difference of -340 becomes 20.
    const float turn = std::remainder(glm::degrees(std::atan2(way.x, way.z)) - walker.angles.y, 360.0f);
    const float yaw = walker.angles.y + std::clamp(turn, -turnSpeed * delta, turnSpeed * delta);
    walker.SetAngles({walker.angles.x, Object::WrapYaw(yaw), walker.angles.z});
  }
  const float distance = glm::length(way), stride = speed * delta;
  // The last step lands exactly on the destination, because IsMoving compares without a tolerance.
  const glm::vec3 next = distance <= stride ? *destination_ : walker.position + way * (stride / distance);
  walker.SetPosition(leftAt_ = apart_ ? Clear(next) : next);
}

float Agent::Room() const {
  const Object& owner = Owner();
  if (figuresFound_.under != &owner || figuresFound_.rearranged != owner.Rearranged()) {
    figuresFound_ = {&owner, owner.Rearranged()};
    // The owner's model comes first, then one entry per child, null included, so that child i is
    // found at i + 1.
    figures_ = {owner.Find<Model>()};
    for (const auto& child : owner.Children()) figures_.push_back(child->Find<Model>());
  }
  const auto shadowOf = [](const Object& object, const Model* model) {
    return model && model->IsEnabled() ? model->Data().shadow * std::abs(object.scale.x) : 0.0f;
  };
  float room = shadowOf(owner, figures_[0]);
  for (std::size_t child = 0; child < owner.Children().size(); ++child) {
    room = std::max(room, shadowOf(*owner.Children()[child], figures_[child + 1]));
  }
  return room;
}

glm::vec3 Agent::Clear(glm::vec3 next) const {
  const Object* parent = Owner().Parent();
  if (!parent) return next;
  const glm::vec3 here = Owner().position;
  const float room = Room();
  // Each other agent, and how near to it this one may come.
  if (othersFound_.under != parent || othersFound_.rearranged != parent->Rearranged()) {
    othersFound_ = {parent, parent->Rearranged()};
    others_.clear();
    for (const auto& sibling : parent->Children()) {
      if (const Agent* other = sibling->Find<Agent>(); other && sibling.get() != &Owner()) {
        others_.emplace_back(sibling.get(), other);
      }
    }
  }
  std::vector<std::pair<glm::vec2, float>> others;
  for (const auto& [sibling, other] : others_) {
    if (!sibling->IsShown() || !other->IsEnabled()) continue;
    // It may come as near as its destination lies, so that it always gets there.
    const glm::vec2 centre = Ground(sibling->position);
    // With rooms of 0.5 each and a destination 0.7 from the other's centre, it may come within 0.7
    // instead of 1.
    const float apart = std::min(room + other->Room(), glm::distance(Ground(*destination_), centre));
    if (apart > 0) others.emplace_back(centre, apart);
  }
  // A step is allowed that ends clear of every other, or brings it no nearer to any that it is already too near.
  const auto allowed = [&](glm::vec3 to) {
    return std::ranges::all_of(others, [&](const auto& other) {
      const float after = glm::distance(Ground(to), other.first);
      return after >= other.second || after >= glm::distance(Ground(here), other.first);
    });
  };
  if (allowed(next)) return next;
  // Round the first one in the way: along its edge, the same length of step.
  const glm::vec2 step = Ground(next - here);
  for (const auto& [centre, apart] : others) {
    const glm::vec2 out = Ground(here) - centre;
    if (glm::length(out) <= 0) continue;
    const glm::vec2 normal = glm::normalize(out);
    // Drops the part of the step that points at the centre: with the other straight ahead on Z,
    // (0.3, 0.4) leaves (0.3, 0), which is stretched to (0.5, 0). Such a sideways step ends no
    // nearer to this centre.
    glm::vec2 along = step - normal * glm::dot(step, normal);
    if (glm::length(along) < 1e-4f * glm::length(step)) along = {normal.y, -normal.x};  // head on: either way round
    const glm::vec2 slide = glm::normalize(along) * glm::length(step);
    const glm::vec3 aside = here + glm::vec3(slide.x, 0, slide.y);
    if (allowed(aside)) return aside;
  }
  // It waits here; the destination stays, so the next frame tries again.
  return here;
}

}  // namespace tenfold
