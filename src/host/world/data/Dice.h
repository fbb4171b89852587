#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <random>

namespace tenfold {

/// The least and the most of a random amount.
struct Range {
  float least = 0, most = 0;
};

/// Random numbers for looks alone. They are kept apart from the game's, so drawing never changes a seeded run.
class Dice {
 public:
  /// Neighbouring seeds are spread out first: the engine would give them similar first draws.
  explicit Dice(std::uint32_t seed) : engine_((seed * 0x9E3779B1u ^ seed * 0x85EBCA6Bu >> 13) * 0xC2B2AE35u) {}

  float Unit() { return std::generate_canonical<float, 24>(engine_); }
  float Signed() { return 2 * Unit() - 1; }
  float In(Range range) { return glm::mix(range.least, range.most, Unit()); }
  glm::vec3 InCube() { return glm::vec3{Signed(), Signed(), Signed()}; }

 private:
  std::minstd_rand engine_;
};

}  // namespace tenfold
