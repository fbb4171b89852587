#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "host/runtime/Component.h"

namespace tenfold {

class Model;

/// Walks its object in a straight line to a destination within the parent, turning it the way it goes. Moving the
/// object by other means, or switching the agent off, drops the destination.
///   <agent speed="2.5"/>, inside the element of the object that walks
class Agent final : public Component {
 public:
  float speed = 2.5f;
  float turnSpeed = 900;  // Degrees a second.

  /// Ignored while the agent is switched off. On the way to a destination `apart`, as one that chases another, it does
  /// not step into the ground of an agent beside it, the shadow of the figure that each carries, nearer than the
  /// destination lies, but slides round its edge or waits; one already within may step out.
  void SetDestination(glm::vec3 destination, bool apart = false);
  /// The object's own position when it has none.
  glm::vec3 Destination() const;
  bool IsMoving() const;

  void OnFrame() override;
  void OnDisable() override { destination_.reset(); }

 private:
  /// The radius of the ground that it keeps to itself.
  float Room() const;
  /// Where it may go of the way to `next`, keeping apart.
  glm::vec3 Clear(glm::vec3 next) const;

  // What it and the agents beside it are made of, as last found, since that is asked in every frame: kept while no
  // object below its own object, or below the parent, has been added, taken or moved.
  struct Found {
    const Object* under = nullptr;
    std::uint64_t rearranged = 0;
  };
  mutable Found figuresFound_;
  mutable std::vector<const Model*> figures_;  // of its object and each child, or null
  mutable Found othersFound_;
  mutable std::vector<std::pair<const Object*, const Agent*>> others_;  // the siblings that have an agent

  std::optional<glm::vec3> destination_;
  bool apart_ = false;
  glm::vec3 leftAt_{0};  // Where the agent last knew the object to be.
};

}  // namespace tenfold
