/*
 * Reads cameras from the layout, lists the enabled ones in order so that the latest is the current
 * one, and works out their matrices and where a world point falls on the canvas.
 */
#include "host/world/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "host/platform/Input.h"
#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

constexpr float kNear = 0.8f, kFar = 45;
constexpr float kWidestView = 150;

std::vector<Camera*> liveCameras;

const LayoutTag kCameraTag("camera", [](LayoutNode& node) {
  Camera& camera = node.Add<Camera>();
  node.Read("fov", camera.fieldOfView);
  node.Read("spotlight", camera.spotlight);
  const std::string layers = node.Text("layers");
  for (const std::string_view layer : Words(layers)) camera.layers.emplace_back(layer);
});

}  // namespace

Camera* Camera::Current() { return liveCameras.empty() ? nullptr : liveCameras.back(); }

void Camera::OnEnable() { liveCameras.push_back(this); }

void Camera::OnDisable() { std::erase(liveCameras, this); }

bool Camera::Sees(std::string_view layer) const {
  return layers.empty() ? layer != "UI" : std::ranges::find(layers, layer) != layers.end();
}

glm::mat4 Camera::View() const { return glm::inverse(Owner().WorldMatrix()); }

glm::mat4 Camera::Projection() const {
  const float aspect = static_cast<float>(kCanvasWidth) / kCanvasHeight;
  return glm::perspectiveLH_NO(glm::radians(std::min(fieldOfView, kWidestView)), aspect, kNear, kFar);
}

std::optional<Camera::ScreenPoint> Camera::ToScreen(glm::vec3 worldPoint) const {
  const glm::vec3 seen = Owner().ToLocal(worldPoint);
  // Also keeps the division below away from 0. Points beyond kFar still get a position.
  if (seen.z < kNear) return std::nullopt;
  // The projection's [1][1] is 1 / tan(fov / 2). At 90 degrees that is 1, so at depth 10 a world
  // unit covers a twentieth of the canvas height.
  const float scale = Projection()[1][1] * kCanvasHeight / 2 / seen.z;
  return ScreenPoint{glm::vec2(seen) * scale, scale};
}

}  // namespace tenfold
