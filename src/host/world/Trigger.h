#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "host/runtime/Component.h"

namespace tenfold {

/// A ball that notices the other triggers of its group. It is tested after each frame along the whole way it has come
/// since it was shown or last tested, so nothing fast slips through; one that nobody listens to costs nothing.
///   <trigger radius="0.2" centre="0 0.25 0" group=""/>, inside the element of the object that carries it
class Trigger final : public Component {
 public:
  float radius = 0.2f;  // In world units, whatever the object's scale.
  glm::vec3 centre{0};
  std::string group;

  /// Each is given the other trigger's object. Those met in one frame are entered in the order they were met.
  CallbackList<Object&> onEnter, onStay, onExit;

  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;

 private:
  glm::vec3 WorldCentre() const;
  std::vector<Ref<Trigger>> MetBetween(glm::vec3 from, glm::vec3 to) const;

  glm::vec3 testedAt_{0};
  std::vector<Ref<Trigger>> touching_;
  int timesDisabled_ = 0;
};

}  // namespace tenfold
