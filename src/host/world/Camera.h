#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/Component.h"

namespace tenfold {

/// Looks along its object's +Z, with +X to the right, and fills the canvas.
///   <camera fov="25" layers="Default Character" spotlight="Character"/>
class Camera final : public Component {
 public:
  /// Where a point of the world appears.
  struct ScreenPoint {
    glm::vec2 position;  // On the canvas.
    float scale;         // Canvas units to a world unit there.
  };

  float fieldOfView = 25;  // Degrees, from top to bottom.
  /// What it draws; when empty, every layer but "UI".
  std::vector<std::string> layers;
  /// If set, the scenery and all models that are not on this layer are dimmed.
  std::string spotlight;

  /// The one that draws: of those shown, the last to be shown. Null if there is none.
  static Camera* Current();

  bool Sees(std::string_view layer) const;
  glm::mat4 View() const;
  glm::mat4 Projection() const;
  /// Nothing for a point behind the camera.
  std::optional<ScreenPoint> ToScreen(glm::vec3 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tenfold
