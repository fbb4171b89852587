#include "host/world/Agent.h"

#include <algorithm>
#include <cmath>

#include "host/runtime/Clock.h"
#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

void BuildAgent(LayoutNode& node) {
  Agent& agent = node.Add<Agent>();
  node.Read("speed", agent.speed);
  node.Read("turnSpeed", agent.turnSpeed);
}

const LayoutTag kAgentTag("agent", BuildAgent, LayoutTag::Makes::Attachment);

}  // namespace

void Agent::SetDestination(glm::vec3 destination) {
  if (!IsEnabled()) return;
  destination_ = destination;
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
    const float turn = std::remainder(glm::degrees(std::atan2(way.x, way.z)) - walker.angles.y, 360.0f);
    walker.angles.y += std::clamp(turn, -turnSpeed * delta, turnSpeed * delta);
    walker.angles.y = walker.Yaw();
  }
  const float distance = glm::length(way), stride = speed * delta;
  walker.position = leftAt_ = distance <= stride ? *destination_ : walker.position + way * (stride / distance);
}

}  // namespace tenfold
