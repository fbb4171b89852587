#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "host/world/data/Dice.h"

namespace tenfold {

/// One particle at one moment, relative to its effect.
struct Particle {
  enum class Facing { kCamera, kGround, kMotion, kUpright };

  glm::vec3 position, velocity;
  glm::vec2 size;
  float angle;  // degrees
  glm::vec4 color;
  float light;  // 0 covers what is behind it, 1 only adds to it
  int sprite;
  Facing facing;
};

/// A burst or a stream of like particles. Lengths are in model units and times in seconds.
struct Emitter {
  int sprite = 0;
  Particle::Facing facing = Particle::Facing::kCamera;
  int count = 1;
  float delay = 0;
  float over = 0;  // the births are spread over this time; a looping effect then begins again
  Range life{1, 1};

  glm::vec3 at{0}, box{0};
  float radius = 0;    // particles start this far out
  bool level = false;  // "out" is along the ground, at even angles, rather than in any direction
  Range speed;         // outwards
  glm::vec3 velocity{0};
  float gravity = 0, drag = 0;
  float orbit = 0;  // degrees a second about the vertical

  Range size{10, 10}, angle, spin;
  float aspect = 1;  // height over width
  float light = 0.5f;
  std::vector<float> grow{1};                   // factors of the size, spread evenly over the life
  std::vector<float> fade{1, 1, 0};             // opacities, likewise
  std::vector<glm::vec3> colors{glm::vec3(1)};  // likewise
};

/// A particle effect. Where a particle is follows from the time alone, so an effect that is not drawn costs nothing.
struct EffectData {
  /// The time by which the last particle is gone; never, for a loop.
  float EndTime() const;
  /// Adds the particles that live at `time`.
  void Sample(float time, unsigned seed, std::vector<Particle>& particles) const;

  std::vector<Emitter> emitters;
  bool loops = false;
};

}  // namespace tenfold
