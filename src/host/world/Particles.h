#pragma once

#include <optional>
#include <vector>

#include "host/runtime/Color.h"
#include "host/world/Visual.h"

namespace tenfold {

struct EffectData;
struct Particle;

/// A particle effect of content/models, which moves with its object. Hiding the object clears it.
///   <particles effect="Hit0" color="#ffffff" autoplay="true" realTime="false"/>
class Particles final : public Visual {
 public:
  /// A place on a bone of the parent object's model.
  struct Mount {
    int bone;
    glm::mat4 placement;
  };

  explicit Particles(const EffectData& data) : data_(data) {}

  /// Multiplies the colour of every particle.
  Color color = kWhite;
  /// Plays whenever its object is shown.
  bool autoplay = true;
  std::optional<Mount> mount;

  /// From the beginning.
  void Play();
  void Clear() { playing_ = false; }
  /// Emission is over and no particle lives.
  bool IsStopped() const;
  /// Moves it on by hand, as well as by its clock.
  void Step(float seconds) { start_ -= seconds; }

  /// Adds the particles that live now.
  void Sample(std::vector<Particle>& particles) const;

  void OnEnable() override;
  void OnDisable() override { Clear(); }

 private:
  float Age() const { return static_cast<float>(Now() - start_); }

  const EffectData& data_;
  bool playing_ = false;
  double start_ = 0;
  unsigned seed_ = 0;
};

}  // namespace tenfold
