/*
 * Plays an effect by noting only its start and a seed; Sample works out the living particles from
 * the age whenever it is called.
 */
#include "host/world/Particles.h"

#include <bit>

#include "host/runtime/markup/Loader.h"
#include "host/world/ModelLibrary.h"
#include "host/world/data/EffectData.h"

namespace tenfold {
namespace {

const LayoutTag kParticlesTag("particles", [](LayoutNode& node) {
  ModelLibrary& library = ModelLibrary::Shipped();
  const auto name = node.Require<std::string>("effect");
  // Checked first so that the layout node reports the fault, before GetEffect would throw.
  if (!library.Has(ModelLibrary::Kind::kEffect, name)) node.Fail("names the unknown effect " + name);
  Particles& particles = node.Add<Particles>(library.GetEffect(name));
  node.Read("color", particles.color);
  node.Read("autoplay", particles.autoplay);
  node.Read("realTime", particles.realTime);
});

}  // namespace

void Particles::OnEnable() {
  if (autoplay) Play();
}

void Particles::Play() {
  playing_ = true;
  start_ = Now();
  // Begun at time 0, effects at x 1 and x 2 get the seeds 0x3F800000 and 0x40000000, and so
  // differ.
  seed_ = std::bit_cast<unsigned>(static_cast<float>(start_) + Owner().position.x);
}

// A looping effect has an infinite end, so only Clear stops it.
bool Particles::IsStopped() const { return !playing_ || Age() >= data_.EndTime(); }

void Particles::Sample(std::vector<Particle>& particles) const {
  if (!IsStopped()) data_.Sample(Age(), seed_, particles);
}

}  // namespace tenfold
