/*
 * Turns an effect definition into a flat list of emitters. AddEmitters walks the children: an
 * <emit> becomes an emitter, and a <use> leads into another definition with a Variation that sums
 * up tint, place, scale and delay so far. ReadEmitter applies that Variation at once, so the
 * finished effect holds no trace of the nesting.
 */
#include <fmt/format.h>

#include <algorithm>

#include "host/world/data/Readers.h"

namespace tenfold {
namespace {

// Eight uses may stand inside one another, and the ninth fails. This is what ends the recursion
// when effects use each other in a circle.
constexpr int kDeepestNesting = 8;

/// What an effect, or a use of it inside another, does to the emitters within.
struct Variation {
  glm::vec3 tint{1};
  glm::vec3 at{0};
  float scale = 1, delay = 0;
  // How many uses lead here; 0 in the effect that was asked for.
  int depth = 0;
};

Range Scaled(Range range, float factor) { return {range.least * factor, range.most * factor}; }

Emitter ReadEmitter(const Entry& element, const Variation& variation, const ModelSources& sources) {
  // An emitter stores the position in this list, so the list must keep its order afterwards.
  const auto sprite = std::ranges::find(sources.sprites, element.Text("sprite"));
  if (sprite == sources.sprites.end()) element.Fail(fmt::format("there is no sprite \"{}\"", element.Text("sprite")));
  const float scale = variation.scale;
  // Scale applies to lengths and to what is measured in them, such as speed and gravity, but not
  // to times, drag, angles or aspect. The choices of "face" stand in the order of Facing, as their
  // index is cast to it.
  Emitter emitter{
      .sprite = static_cast<int>(sprite - sources.sprites.begin()),
      .facing = static_cast<Particle::Facing>(element.Choice("face", {"camera", "ground", "motion", "upright"})),
      .count = static_cast<int>(element.Number("count", 1)),
      .delay = variation.delay + element.Number("delay"),
      .over = element.Number("over"),
      .life = element.Between("life", {1, 1}),
      .at = variation.at + element.Vector("at") * scale,
      .box = element.Vector("box") * scale,
      .radius = element.Number("radius") * scale,
      .level = element.Flag("level"),
      .speed = Scaled(element.Between("speed"), scale),
      .velocity = element.Vector("velocity") * scale,
      .gravity = element.Number("gravity") * scale,
      .drag = element.Number("drag"),
      .orbit = element.Number("orbit"),
      .size = Scaled(element.Between("size", {10, 10}), scale),
      .angle = element.Between("angle"),
      .spin = element.Between("spin"),
      .aspect = element.Number("aspect", 1),
      .light = element.Number("light", 0.3f),
      .colors = {variation.tint}};
  // Without these attributes the defaults of Emitter remain.
  if (element.Has("grow")) emitter.grow = element.Numbers("grow");
  if (element.Has("fade")) emitter.fade = element.Numbers("fade");
  if (element.Has("colors")) {
    emitter.colors.clear();
    for (const std::string& word : element.Words("colors")) {
      // The word "tint" stands for the colour handed down, so one effect can mix fixed colours
      // with that of its user.
      emitter.colors.push_back(word == "tint" ? variation.tint : element.ParseColor(word));
    }
  }
  // Sampling divides by the count and by the life, so neither may be zero. A count of 0.5 has been
  // cut to 0 by now and fails here.
  if (emitter.count < 1 || emitter.life.least <= 0 || emitter.life.most < emitter.life.least) {
    element.Fail("needs a \"count\" and a \"life\" above 0, the shorter life first");
  }
  return emitter;
}

// Places the inner effect in the outer one's measure. With the outer at x 1 and scale 2, a use at
// x 3 with scale 0.5 lands at 1 + 3 * 2 = 7 with scale 1. Delays add up unscaled, and a tint given
// here replaces the outer one.
Variation Varied(const Variation& outer, const Entry& element) {
  if (outer.depth == kDeepestNesting) element.Fail("an effect contains itself");
  return {element.Color("tint", outer.tint), outer.at + element.Vector("at") * outer.scale,
          outer.scale * element.Number("scale", 1), outer.delay + element.Number("delay"), outer.depth + 1};
}

void AddEmitters(const Entry& element, const Variation& variation, const ModelSources& sources, EffectData& effect) {
  for (const Entry& child : element.children) {
    if (child.tag == "emit") {
      effect.emitters.push_back(ReadEmitter(child, variation, sources));
      // Looks at the loop flag of the effect asked for, since that of a used effect is not read.
      // Without a time to spread over, births would have no interval and sampling a loop would not
      // end.
      if (effect.loops && effect.emitters.back().over <= 0) child.Fail("needs \"over\" in a looping effect");
    } else if (child.tag == "use") {
      AddEmitters(Lookup(sources.effects, child.Text("effect"), child), Varied(variation, child), sources, effect);
    } else {
      child.Fail("an effect holds <emit> and <use>");
    }
    // Must follow all reading of the child, because whatever has not been asked for by now counts
    // as unknown.
    child.RejectUnread();
  }
}

}  // namespace

EffectData ReadEffect(const Entry& element, const ModelSources& sources) {
  // Set before the emitters are added, as AddEmitters checks them against it.
  EffectData effect{.loops = element.Flag("loop")};
  AddEmitters(element, {.tint = element.Color("tint", glm::vec3(1))}, sources, effect);
  element.RejectUnread();
  return effect;
}

}  // namespace tenfold
