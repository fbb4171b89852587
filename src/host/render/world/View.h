#pragma once

#include <glm/glm.hpp>
#include <string>

#include "host/render/Gl.h"
#include "host/world/data/Mesh.h"
#include "host/world/data/SceneryData.h"

namespace tenfold {

/// What every painter of one picture shares. The eye's space has x to the right, y up and z into the picture.
struct View {
  /// Sets the uniforms of LitShader in the program, and puts it in use.
  void Use(const gl::Program& program) const;

  glm::mat4 projection{1};
  Atmosphere atmosphere;
};

/// A shader's source after the declarations of light and fog: `Lit(color, normal, softness)` and `Fog(depth)`.
std::string LitShader(std::string_view body);

/// The attributes are position, normal, colour with glow, and bone with outline, at locations 0 to 3.
gl::Geometry UploadMesh(const Mesh& mesh);

}  // namespace tenfold
