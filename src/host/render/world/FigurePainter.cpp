/*
 * Draws a posed model from a mesh in which the outline is a shell of extra geometry, so body and
 * outline share a call. Draw fetches or builds the mesh, brings the bones into the eye's space on
 * the CPU, and hands them to a vertex shader that ties each vertex to a single bone. Meshes are
 * cached by the address of the model's data, with close-ups apart because they are built at
 * another detail.
 */
#include "host/render/world/FigurePainter.h"

#include <fmt/format.h>

#include "host/world/data/ModelData.h"

namespace tenfold {
namespace {

constexpr float kCloseUpDetail = 2.6f;
/// In the model's world units. From afar a line must be bolder to be seen at all.
constexpr float kOutline = 0.0068f, kCloseUpOutline = 0.005f;

// Where shell is 0 a vertex keeps its place and colour. At 1 it moves out along its normal and
// darkens, and its alpha of 1 makes Lit return the colour unlit.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 boneAndOutline;
uniform mat4 bones[kMaxBones];
uniform float outline;
out vec3 facing;
out vec4 paint;

void main() {
  mat4 bone = bones[int(boneAndOutline.x)];
  float shell = boneAndOutline.y;
  facing = normalize(mat3(bone) * normal);
  vec3 seen = (bone * vec4(position, 1.0)).xyz + facing * outline * shell;
  paint = mix(color, vec4(color.rgb * color.rgb * 0.24 + vec3(0.11, 0.06, 0.12), 1.0), shell);
  gl_Position = projection * vec4(seen, 1.0);
})";

// The eye looks along +z, so 1 + normal.z is 0 on a face turned to the eye and 1 at the
// silhouette, where the rim appears. The final factor tint.a premultiplies the colour for
// blending.
constexpr std::string_view kFragmentShader = R"(
in vec3 facing;
in vec4 paint;
uniform vec4 tint, flash;
out vec4 pixel;

void main() {
  vec3 normal = normalize(facing);
  vec3 color = Lit(paint, normal, 0.06);
  float rim = smoothstep(0.56, 0.68, 1.0 + normal.z) * smoothstep(0.0, 0.7, normal.y + 0.6 * normal.x);
  color += (0.2 * rim + 0.05 * normal.y) * (1.0 - paint.a) * light;
  pixel = vec4(mix(color * tint.rgb, flash.rgb, flash.a), 1.0) * tint.a;
})";

}  // namespace

FigurePainter::FigurePainter()
    : program_(LitShader(fmt::format("const int kMaxBones = {};{}", kMaxBones, kVertexShader)),
               LitShader(kFragmentShader)) {}

const gl::Geometry& FigurePainter::GeometryOf(const Figure& figure) {
  return (figure.closeUp ? closeUps_ : meshes_).Get(figure.data, [&figure] {
    // A unit four times kModelUnit gives a detail of 2; smaller models are held at 1 below.
    const float detail = figure.closeUp ? kCloseUpDetail : std::sqrt(figure.data->rig.unit / kModelUnit);
    return UploadMesh(BuildMesh(figure.data->shapes, std::max(detail, 1.f), Outlines::kWith));
  });
}

void FigurePainter::Draw(const View& view, const Figure& figure) {
  const gl::Geometry& geometry = GeometryOf(figure);
  std::vector<glm::mat4> bones;
  for (const glm::mat4& bone : figure.bones) bones.push_back(figure.placement * bone);
  view.Use(program_);
  program_.Set("bones", bones);
  // The shader widens the shell after the bones are applied, so the width must carry the
  // placement's scale itself.
  program_.Set("outline", (figure.closeUp ? kCloseUpOutline : kOutline) * glm::length(figure.placement[1]));
  program_.Set("tint", figure.tint);
  program_.Set("flash", figure.flash);
  if (figure.tint.a >= 1) return geometry.Draw();

  // Depth first, so that a fading figure does not show its insides.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // The second pass meets the very depths written here, so the depth test must let equal values
  // through.
  geometry.Draw();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_BLEND);
  geometry.Draw();
  glDisable(GL_BLEND);
}

}  // namespace tenfold
