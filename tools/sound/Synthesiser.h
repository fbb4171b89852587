#pragma once

#include <string>
#include <vector>

#include "Wave.h"

namespace tenfold {

// One note or burst of noise. content/sound/effects.xml explains the members.
struct Tone {
  std::string wave;
  std::vector<double> pitch;  // Hertz, spread evenly over the length.
  double length = 0;
  double attack = 0;
  double decay = 0;
  double focus = 0;
  double vibrato = 0;
  double flutter = 0;
};

// A throat. content/sound/voices.xml explains the members.
struct Speaker {
  double pitch = 0;
  double throat = 0;
  double beat = 0;
  double rasp = 0;
};

struct Syllable {
  char vowel = 'a';
  double from = 0, to = 0;  // Semitones above the speaker's pitch.
  double beats = 1;
};

Wave Play(const Tone& tone);
Wave Say(const Speaker& speaker, const std::vector<Syllable>& syllables);

// Adds the reflections of a hall; at 1 the first is as loud as the sound itself.
Wave InHall(const Wave& dry, double amount);

}  // namespace tenfold
