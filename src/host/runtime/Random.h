#pragma once

#include <cstdint>

namespace tenfold {

/// The source of chance (SplitMix64). Written out so that one seed gives one run with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `low` up to but not including `high`; `low` when that range is empty.
  int Int(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{high} - low)));
  }

  float Float(float low, float high) { return low + (high - low) * (static_cast<float>(Next() >> 40) * 0x1p-24f); }

  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

 private:
  std::uint64_t state_;
};

}  // namespace tenfold
