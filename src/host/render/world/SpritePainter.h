#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "host/render/world/View.h"
#include "host/runtime/Color.h"

namespace tenfold {

class ModelLibrary;
struct Particle;

/// Gathers particles and blob shadows and draws them in one call, from an atlas of the library's sprites.
class SpritePainter {
 public:
  explicit SpritePainter(const ModelLibrary& library);

  /// The placements lead into the eye's space.
  void AddParticle(const Particle& particle, const glm::mat4& placement, Color tint);
  void AddShadow(glm::vec3 centre, float radius, float opacity, const glm::mat4& placement);
  /// A pool of light on the ground.
  void AddGleam(glm::vec3 centre, float radius, glm::vec3 color, const glm::mat4& placement);
  void Flush(const View& view);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 texel;
    glm::u8vec4 color;
  };

  void AddQuad(int sprite, glm::vec3 centre, glm::vec3 right, glm::vec3 up, Color premultiplied);

  gl::Program program_;
  gl::Geometry geometry_;
  gl::Texture atlas_;
  int shadowSprite_, glowSprite_;
  std::vector<Vertex> vertices_;
  std::vector<GLuint> indices_;
};

}  // namespace tenfold
