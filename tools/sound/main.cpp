// make-sound, run by the build:
//   make-sound recipes FILE.xml FOLDER           synthesises every sound of the file into FOLDER/NAME.wav
//   make-sound tune SCORE.abc RENDERED OUT.wav   turns a rendered score (raw stereo floats) into a seamless loop

#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "Synthesiser.h"

namespace tenfold {
namespace {

// Reads in binary, so the raw floats of a rendered score arrive unchanged.
std::string Contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  return (std::ostringstream() << in.rdbuf()).str();
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

// From a number of hertz or a note such as "F#5".
double Hertz(const std::string& word) {
  // A letter's place in this string is its number of semitones above C; the blanks stand for the
  // sharps.
  constexpr std::string_view kOctave = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const size_t letter = kOctave.find(word[0]);
  // A word that does not begin with a note letter is read as plain hertz, and stod throws if it is
  // not a number.
  if (letter == std::string_view::npos) return std::stod(word);
  const bool sharp = word[1] == '#';
  // "F#5" gives 12 * 5 + 5 + 1 = 66, nine semitones above concert A at 57, so about 740 hertz.
  // Flats are not understood: stoi throws on the 'b'.
  const int note = 12 * std::stoi(word.substr(sharp ? 2 : 1)) + static_cast<int>(letter) + sharp;
  return 440 * std::exp2((note - kConcertA) / 12.0);
}

// Mixes the element's children as layers, each child's own name choosing the wave. Times are in
// seconds from the start of the effect.
Wave ReadEffect(pugi::xml_node effect) {
  Wave mix;
  for (const pugi::xml_node layer : effect.children()) {
    const auto number = [&](const char* name, double usual) { return layer.attribute(name).as_double(usual); };
    Tone tone{.wave = layer.name(),
              .length = number("length", 0.2),
              .attack = number("attack", 0.003),
              .decay = number("decay", 4),
              .focus = number("focus", 1.2),
              .vibrato = number("vibrato", 0),
              .flutter = number("flutter", 0)};
    double start = number("at", 0);
    std::istringstream notes(layer.attribute("pitch").value());
    // Commas part notes that follow each other by the step, and spaces within a note part the
    // points of its glide. "C5,E5,G5" with a step of 0.1 starts them at 0, 0.1 and 0.2; without a
    // step they sound together as a chord.
    for (std::string note; std::getline(notes, note, ','); start += number("step", 0)) {
      // The same tone serves every note of the layer, so the last note's curve has to go first.
      tone.pitch.clear();
      for (const std::string& word : Words(note)) tone.pitch.push_back(Hertz(word));
      mix.Add(Play(tone), start, number("gain", 1));
    }
  }
  return mix;
}

// The voice comes from the attributes of the parent element, the syllables from the line's own
// text, as in "a 0 4 1, o 4 0 2".
Wave ReadLine(pugi::xml_node line) {
  const auto trait = [&](const char* name) { return line.parent().attribute(name).as_double(); };
  std::vector<Syllable> syllables;
  std::istringstream text(line.attribute("say").value());
  for (std::string words; std::getline(text, words, ',');) {
    Syllable& syllable = syllables.emplace_back();
    // Reading a character skips blanks, so a space after the comma does no harm. Anything after
    // the fourth value is ignored.
    if (!(std::istringstream(words) >> syllable.vowel >> syllable.from >> syllable.to >> syllable.beats)) {
      throw std::runtime_error('"' + words + "\" is not a vowel, two pitches and a length");
    }
  }
  return Say({trait("pitch"), trait("throat"), trait("beat"), trait("rasp")}, syllables);
}

void MakeRecipes(const std::string& file, const std::filesystem::path& folder) {
  pugi::xml_document document;
  if (const auto result = document.load_file(file.c_str()); !result) throw std::runtime_error(result.description());
  for (const pugi::xpath_node& found : document.select_nodes("//effect | //line")) {
    const pugi::xml_node node = found.node();
    const std::string name = node.attribute("name").value();
    const auto inherited = [&](const std::string& attribute) {
      // Takes the attribute from the nearest element that has it, starting with the sound itself,
      // so a group can set a value that one sound overrides. Found nowhere, it reads as 0: no
      // hall, or a level of full scale.
      return node.select_node(("ancestor-or-self::*[@" + attribute + "][1]/@" + attribute).c_str()).attribute();
    };
    try {
      const Wave dry = std::string_view(node.name()) == "line" ? ReadLine(node) : ReadEffect(node);
      Wave wave = InHall(dry, inherited("hall").as_double());
      // Comes after the hall, so that the echoes count towards the level and the peak.
      wave.Normalise(inherited("level").as_double());
      wave.Save(folder / (name + ".wav"));
    } catch (const std::exception& error) {
      // Adds the sound's name, since main knows only the file. Sounds saved before the failure
      // stay in the folder.
      throw std::runtime_error(name + ": " + error.what());
    }
  }
}

double NumberAfter(const std::string& score, const std::string& label) {
  // Looks for the line break too, so a label in the middle of a line does not match, nor does one
  // on the very first line.
  const size_t at = score.find('\n' + label);
  if (at == std::string::npos) throw std::runtime_error("no line starts with \"" + label + '"');
  return std::stod(score.substr(at + 1 + label.size()));
}

void MakeTune(const std::string& score_file, const std::string& rendered_file, const std::string& out) {
  constexpr double kLongestTailSeconds = 12;
  const std::string score = Contents(score_file), rendered = Contents(rendered_file);
  Wave wave{.channels = 2, .samples = std::vector<float>(rendered.size() / sizeof(float))};
  // Copies the bytes as floats in the machine's own byte order. An incomplete float at the end was
  // already left out by the division above.
  std::memcpy(wave.samples.data(), rendered.data(), wave.samples.size() * sizeof(float));

  // Beats are quarter notes: 64 of them at 120 a minute make 32 seconds.
  const double seconds = NumberAfter(score, "% beats:") * 60 / NumberAfter(score, "Q:1/4=");
  // A shorter rendering would leave a silent gap in the loop. Up to 12 seconds more are accepted
  // as the tail, which is then folded into the start.
  if (wave.samples.size() < wave.SampleAt(seconds) ||
      wave.samples.size() > wave.SampleAt(seconds + kLongestTailSeconds)) {
    throw std::runtime_error("the score is not as long as its \"% beats:\" line says");
  }
  wave.FoldIntoLoop(seconds);
  wave.Normalise(NumberAfter(score, "% level:"));
  wave.Save(out);
}

}  // namespace
}  // namespace tenfold

// Returns 2 for wrong arguments, 1 when the work fails and 0 otherwise. In both modes the second
// argument is the input file, so errors can be reported under its name.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool recipes = args.size() == 3 && args[0] == "recipes";
  if (!recipes && !(args.size() == 4 && args[0] == "tune")) {
    std::cerr << "usage: make-sound recipes FILE.xml FOLDER | make-sound tune SCORE.abc RENDERED OUT.wav\n";
    return 2;
  }
  try {
    recipes ? tenfold::MakeRecipes(args[1], args[2]) : tenfold::MakeTune(args[1], args[2], args[3]);
  } catch (const std::exception& error) {
    std::cerr << args[1] << ": error: " << error.what() << '\n';
    return 1;
  }
}
