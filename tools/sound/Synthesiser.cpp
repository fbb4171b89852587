/*
 * Computes sounds sample by sample as mono waves. Play adds up sine partials or filters noise for
 * one tone, Say sets sung syllables one after another, and InHall lays echoes over a finished
 * wave. Pitch may change at every sample, so both generators add up a running phase instead of
 * multiplying frequency by time, which would make the wave jump. Nothing is levelled here, so
 * samples may go beyond full scale until the caller normalises them.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace tenfold {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Well under half the sample rate, so partials kept below it cannot fold back as false tones, and
// the tangent in the noise filter stays finite.
constexpr double kHighestHertz = 12000;
constexpr double kVibratoHertz = 6.5;

// A sine at a multiple of the tone's pitch. Ratios that are not whole, as in "metal", keep the
// partials from blending into one note.
struct Partial {
  double ratio;
  double gain;
};

const std::map<std::string, std::vector<Partial>> kTimbres = {
    {"sine", {{1, 1}}},
    {"soft", {{1, 1}, {2, 0.25}, {3, 0.12}}},
    {"hollow", {{1, 1}, {3, 0.33}, {5, 0.18}, {7, 0.1}}},
    {"brass", {{1, 0.8}, {2, 0.6}, {3, 0.45}, {4, 0.3}, {5, 0.2}, {6, 0.13}, {7, 0.08}, {8, 0.05}}},
    {"bell", {{1, 1}, {2, 0.35}, {3.01, 0.15}, {4.2, 0.1}}},
    {"metal", {{1, 0.7}, {1.47, 0.5}, {2.09, 0.45}, {2.56, 0.3}, {3.83, 0.2}}},
};

// The two resonances, in hertz, that tell a vowel in a man's throat.
const std::map<char, std::array<double, 2>> kVowels = {
    {'a', {750, 1200}}, {'e', {520, 1850}}, {'i', {320, 2250}}, {'o', {500, 850}}, {'u', {340, 780}}};

// Noise around a pitch, from a state-variable filter.
class NoiseBand {
 public:
  explicit NoiseBand(unsigned seed) : random_(seed) {}

  double Next(double hertz, double focus) {
    const double white = 2.0 * random_() / std::minstd_rand::max() - 1;
    const double g = std::tan(std::numbers::pi * std::min(hertz, kHighestHertz) / kSampleRate);
    // Solves the filter's feedback for this sample directly, from the two states left by the last
    // one. A higher focus means less damping and a narrower band.
    const double band = (band_ + g * (white - low_)) / (1 + g * (g + 1 / focus));
    low_ += 2 * g * band;
    band_ = 2 * band - band_;
    // The band's loudness grows with the root of both its pitch and its focus: four times the
    // focus would sound twice as strong without this.
    return band / std::sqrt(g * focus);  // As loud as a tone, whatever the band's width.
  }

 private:
  std::minstd_rand random_;
  double band_ = 0, low_ = 0;
};

double PitchAt(const std::vector<double>& curve, double progress) {
  // Glides by equal ratios between neighbouring points. Halfway from 400 to 800 hertz gives 400 *
  // 2^0.5, about 566, and not 600. A curve of one point stays at that pitch; an empty one is not
  // allowed, which Play checks.
  const double place = progress * static_cast<double>(curve.size() - 1);
  const size_t before = static_cast<size_t>(place), after = std::min(before + 1, curve.size() - 1);
  return curve[before] * std::pow(curve[after] / curve[before], place - static_cast<double>(before));
}

double Semitones(double count) { return std::exp2(count / 12); }

// Starts and ends at zero, so nothing clicks.
double Envelope(double time, double length, double attack, double decay) {
  if (time < attack) return time / attack;
  const double progress = (time - attack) / (length - attack);
  // The fourth power leaves the decay nearly alone until late: halfway it takes off 6 percent, at
  // the end everything. The length must be greater than the attack.
  return std::exp(-decay * progress) * (1 - std::pow(progress, 4));
}

Wave SaySyllable(const Speaker& speaker, const Syllable& syllable) {
  constexpr double kResonanceWidth = 160, kHighestHarmonic = 4500, kRaspHertz = 34;
  if (!kVowels.contains(syllable.vowel)) throw std::runtime_error(std::string("unknown vowel ") + syllable.vowel);
  const double length = syllable.beats * speaker.beat;
  Wave wave;
  wave.samples.resize(wave.SampleAt(length));
  double phase = 0;
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double tune = std::lerp(syllable.from, syllable.to, time / length);
    const double hertz = speaker.pitch * Semitones(tune + 0.25 * std::sin(kTurn * kVibratoHertz * time));
    phase += kTurn * hertz / kSampleRate;
    // The mouth opens over the first moments, which the ear takes for a consonant.
    const double opening = speaker.throat * (1 - 0.4 * std::exp(-time / 0.02));
    double sample = 0;
    for (int harmonic = 1; harmonic * hertz < kHighestHarmonic; ++harmonic) {
      // The fundamental gets a share of its own, so the pitch is still heard when both resonances
      // lie far above it.
      double gain = harmonic == 1 ? 0.5 : 0;
      for (const double resonance : kVowels.at(syllable.vowel)) {
        // Full gain on the resonance, half of it 160 hertz away. For an opened 'a' with throat 1
        // sung at 150 hertz, the fifth harmonic falls on 750 and gets 1 from that resonance and
        // 0.11 from the other.
        gain += 1 / (1 + std::pow((harmonic * hertz - resonance * opening) / kResonanceWidth, 2));
      }
      sample += gain / std::sqrt(harmonic) * std::sin(harmonic * phase);
    }
    const double rasp = 1 + speaker.rasp * std::sin(kTurn * kRaspHertz * time);
    wave.samples[i] = static_cast<float>(sample * rasp * Envelope(time, length, 0.012, 0.7));
  }
  return wave;
}

}  // namespace

Wave Play(const Tone& tone) {
  const bool noisy = tone.wave == "noise";
  if (!noisy && !kTimbres.contains(tone.wave)) throw std::runtime_error("unknown wave \"" + tone.wave + '"');
  if (tone.pitch.empty() || tone.length <= tone.attack) throw std::runtime_error("a tone needs a pitch and a length");
  const std::vector<Partial> partials = noisy ? std::vector<Partial>() : kTimbres.at(tone.wave);
  // Seeded from the first pitch, so the same recipe gives the same noise on each run.
  NoiseBand noise(static_cast<unsigned>(tone.pitch.front()));
  Wave wave;
  wave.samples.resize(wave.SampleAt(tone.length));
  // Left to grow without being wrapped at a full turn: a wrap would make a partial with a ratio
  // such as 1.47 jump.
  double phase = 0;
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double hertz =
        PitchAt(tone.pitch, time / tone.length) * Semitones(tone.vibrato * std::sin(kTurn * kVibratoHertz * time));
    phase += kTurn * hertz / kSampleRate;
    double sample = noisy ? noise.Next(hertz, tone.focus) : 0;
    for (const Partial& partial : partials) {
      if (partial.ratio * hertz < kHighestHertz) sample += partial.gain * std::sin(partial.ratio * phase);
    }
    // Swings between 0.2 and 1. A flutter of 0 gives a steady 1 and changes nothing.
    const double flutter = 0.6 + 0.4 * std::cos(kTurn * tone.flutter * time);
    wave.samples[i] = static_cast<float>(sample * flutter * Envelope(time, tone.length, tone.attack, tone.decay));
  }
  return wave;
}

Wave Say(const Speaker& speaker, const std::vector<Syllable>& syllables) {
  constexpr double kBreathBeats = 0.15;
  Wave wave;
  double beats = 0;
  for (const Syllable& syllable : syllables) {
    wave.Add(SaySyllable(speaker, syllable), beats * speaker.beat, 1);
    // With a beat of 0.2 seconds, a syllable of one beat is followed by the next at 1.15 * 0.2 =
    // 0.23 seconds.
    beats += syllable.beats + kBreathBeats;
  }
  return wave;
}

Wave InHall(const Wave& dry, double amount) {
  if (amount <= 0) return dry;
  Wave wet = dry;
  // Uneven delays, so that no pitch rings more than another.
  for (const double delay : {0.043, 0.071, 0.113, 0.151, 0.197, 0.263, 0.331, 0.419}) {
    // Adds the dry sound and not the wet one, so echoes are not echoed again. From an amount of 1
    // the gains run 1, -0.68, 0.46 and so on, down to about -0.07.
    wet.Add(dry, delay, amount);
    amount *= -0.68;
  }
  return wet;
}

}  // namespace tenfold
