#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "host/world/data/Shape.h"

namespace tenfold {

/// Coloured triangles, ready to be drawn.
struct Mesh {
  struct Vertex {
    glm::vec3 position;  // relative to the bone
    glm::vec3 normal;
    glm::u8vec4 color;  // the fourth is the glow
    float bone = 0;
    float outline = 0;  // 1 on the dark, inside-out shell that is swollen into a figure's outline
  };

  std::vector<Vertex> vertices;
  std::vector<unsigned> indices;
};

enum class Outlines { kWithout, kWith };

Mesh BuildMesh(std::span<const Shape> shapes, float detail, Outlines outlines);

glm::u8vec4 PackColor(glm::vec4 color);

}  // namespace tenfold
