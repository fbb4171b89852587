/*
 * Puts the services, the runtime and the canvas together and drives them a frame at a time, saving
 * the preferences once the runtime has done its part.
 */
#include "host/shell/Host.h"

#include "host/platform/Preferences.h"
#include "host/world/Camera.h"

namespace tenfold {
namespace {

// Without a current camera a point has no place, and the canvas then leaves out the pin that
// asked.
std::optional<glm::vec2> ThroughCamera(glm::vec3 point) {
  const Camera* camera = Camera::Current();
  const auto seen = camera ? camera->ToScreen(point) : std::nullopt;
  return seen ? std::optional(seen->position) : std::nullopt;
}

}  // namespace

Host::Host(const Machine& machine, const std::filesystem::path& contentFolder)
    : device_(machine.device),
      audio_(machine.audio),
      http_(machine.http),
      clock_(machine.clock),
      preferences_(machine.preferences),
      random_(machine.seed),
      resources_(contentFolder),
      pictures_(contentFolder / "art"),
      markup_(contentFolder),
      canvas_(runtime_, ThroughCamera) {}

void Host::RunFrame(float realSeconds) {
  runtime_.RunFrame(realSeconds);
  Service<Preferences>().Save();
}

}  // namespace tenfold
