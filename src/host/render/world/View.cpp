/*
 * Supplies what the painters' shaders have in common: the GLSL for light and fog, the uniforms it
 * reads, and the vertex layout of a mesh. LitShader puts the GLSL before a shader's own body, and
 * View::Use fills in the uniforms, so their names must agree in both places.
 */
#include "host/render/world/View.h"

namespace tenfold {
namespace {

// The light keeps its place beside the eye, so faces stay lit however the camera turns.
constexpr std::string_view kLighting = R"(
uniform mat4 projection;
uniform vec3 sky, light, shade;
uniform vec2 fog;
const vec3 kToLight = vec3(-0.38, 0.56, -0.74);

vec3 Lit(vec4 color, vec3 normal, float softness) {
  float lit = smoothstep(0.24 - softness, 0.24 + softness, dot(normal, kToLight));
  vec3 shaded = shade * mix(vec3(1.0), color.rgb, 0.25);  // Colours deepen in the shade rather than turn grey.
  return color.rgb * mix(mix(shaded, light, lit), vec3(1.0), color.a);
}

float Fog(float depth) { return smoothstep(fog.x, fog.y, depth); }
)";

}  // namespace

void View::Use(const gl::Program& program) const {
  program.Use();
  program.Set("projection", projection);
  program.Set("sky", atmosphere.sky);
  program.Set("light", atmosphere.light);
  program.Set("shade", atmosphere.shade);
  // Fog is 0 up to least and 1 from most on: between 10 and 30, a depth of 20 gives 0.5. Least
  // must be below most, or smoothstep is undefined.
  program.Set("fog", glm::vec2(atmosphere.fog.least, atmosphere.fog.most));
}

std::string LitShader(std::string_view body) { return std::string(kLighting).append(body); }

gl::Geometry UploadMesh(const Mesh& mesh) {
  using Vertex = Mesh::Vertex;
  // The order here must match the locations that the vertex shaders declare.
  gl::Geometry geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                         {3, GL_FLOAT, offsetof(Vertex, normal)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                         {2, GL_FLOAT, offsetof(Vertex, bone)}});
  geometry.Upload(mesh.vertices, mesh.indices);
  return geometry;
}

}  // namespace tenfold
