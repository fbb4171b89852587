/*
 * Works out an effect's particles from time and seed alone, with nothing kept between frames.
 * Sample finds which births of an emitter can still be alive, rolls a Dice for each from its
 * index, and lets ParticleAt compute place, speed and looks in closed form. A particle keeps its
 * character from frame to frame because the same seed and the same order of draws give the same
 * numbers.
 */
#include "host/world/data/EffectData.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/rotate_vector.hpp>
#include <limits>

#include "host/world/data/Rig.h"

namespace tenfold {
namespace {

// Blends between evenly spaced stops, of which there must be at least one. For {1, 1, 0} at share
// 0.75, place is 1.5, so the result lies halfway between the second and third stop: 0.5. At share
// 1 the min keeps the second index on the last stop.
template <class T>
T Along(const std::vector<T>& stops, float share) {
  const float place = share * static_cast<float>(stops.size() - 1);
  const auto stop = static_cast<std::size_t>(place);
  return glm::mix(stops[stop], stops[std::min(stop + 1, stops.size() - 1)], glm::fract(place));
}

glm::vec3 Outwards(const Emitter& emitter, int index, Dice& dice) {
  // Steps of the golden angle fill a circle evenly however many are taken.
  constexpr float kGoldenAngle = 2.399963f;
  const float angle = kGoldenAngle * static_cast<float>(index) + 0.4f * dice.Signed();
  const float y = emitter.level ? 0 : dice.Signed();
  // Gives the vector length 1. An even spread of heights also covers the sphere evenly.
  const float across = std::sqrt(1 - y * y);
  return {across * std::sin(angle), y, across * std::cos(angle)};
}

Particle ParticleAt(const Emitter& emitter, int index, float age, float life, Dice& dice) {
  const glm::vec3 outwards = Outwards(emitter, index, dice);
  const glm::vec3 start = outwards * emitter.radius + dice.InCube() * emitter.box / 2.f;
  const glm::vec3 launch = outwards * dice.In(emitter.speed) + emitter.velocity;
  const float slowing = std::exp(-emitter.drag * age);
  // The way covered per unit of launch speed while drag slows it. At drag 2 and age 0.5 that is (1
  // - 0.368) / 2 = 0.316 instead of 0.5. Without drag the formula would divide by zero, and its
  // limit is the age.
  const float coasted = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
  const glm::vec3 fall{0, -emitter.gravity * age, 0};
  // Half of fall times age is the usual gravity drop, which drag does not slow. The turn comes
  // before the emitter's place is added, so particles circle the emitter.
  const glm::vec3 offset = glm::rotateY(start + launch * coasted + fall * age / 2.f, glm::radians(emitter.orbit * age));
  const float share = age / life;
  const float size = dice.In(emitter.size) * Along(emitter.grow, share);
  const float angle = dice.In(emitter.angle);
  return {.position = (emitter.at + offset) * kModelUnit,
          .velocity = launch * slowing + fall,
          .size = glm::vec2(size, size * emitter.aspect) * kModelUnit,
          .angle = angle + dice.In(emitter.spin) * age,
          .color = {Along(emitter.colors, share), Along(emitter.fade, share)},
          .light = emitter.light,
          .sprite = emitter.sprite,
          .facing = emitter.facing};
}

}  // namespace

float EffectData::EndTime() const {
  if (loops) return std::numeric_limits<float>::infinity();
  float end = 0;
  // An upper bound, as it assumes the longest life for a birth at the very end. Without emitters
  // the end is 0.
  for (const Emitter& emitter : emitters) end = std::max(end, emitter.delay + emitter.over + emitter.life.most);
  return end;
}

void EffectData::Sample(float time, unsigned seed, std::vector<Particle>& particles) const {
  constexpr unsigned kSeedsPerEmitter = 7919;
  for (const Emitter& emitter : emitters) {
    // Moves each emitter to other seeds, so that particles of equal index differ between emitters.
    seed += kSeedsPerEmitter;
    const float interval = emitter.over / static_cast<float>(emitter.count);
    const float oldestBirth = time - emitter.delay - emitter.life.most;
    // Skips births of a loop that must be over. With an interval of 0.5, a longest life of 1 and
    // no delay, time 10 starts at index 18, born at 9. The index keeps rising from round to round,
    // so each round rolls anew.
    const int first = loops ? std::max(0, static_cast<int>(oldestBirth / interval)) : 0;
    for (int index = first; loops || index < emitter.count; ++index) {
      const float birth = emitter.delay + interval * static_cast<float>(index);
      // Births only get later, so this ends the endless loop too. That needs an interval above 0,
      // which the reader demands of looping effects.
      if (birth > time) break;
      Dice dice(seed + static_cast<unsigned>(index));
      // Drawn before all else: ParticleAt goes on with the same dice, so changing the order of
      // draws changes the look of every effect.
      const float life = dice.In(emitter.life);
      if (time - birth < life) particles.push_back(ParticleAt(emitter, index, time - birth, life, dice));
    }
  }
}

}  // namespace tenfold
