/*
 * Reads the command line, runs one of five commands and returns its result as the exit code. The
 * options write into local variables that the callbacks capture by reference, and the callbacks
 * run during the parse. Every command must therefore be registered before CLI11_PARSE.
 */
#include <CLI/CLI.hpp>

#include "playtest/Autoplay.h"
#include "playtest/Bench.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"
#include "playtest/Tour.h"

int main(int argc, char** argv) {
  CLI::App app("Plays Tenfold Road against its own server, by taps. Each command ends with a line of JSON.");
  // No command at all, or a second one, is a parse error.
  app.require_subcommand(1);
  int exitCode = 0;
  // Both run and tour write here, which works because only one command runs.
  std::string out;

  std::string script;
  CLI::App& run = *app.add_subcommand("run", "Play a script");
  run.add_option("file", script)->required()->check(CLI::ExistingFile);
  run.add_option("--out", out, "Folder for the script's screenshots");
  run.callback([&] { exitCode = tenfold::RunScript(script, out); });

  std::string only;
  tenfold::TourShare share;
  CLI::App& tour = *app.add_subcommand("tour", "Inspect every screen in each language");
  tour.add_option("--out", out, "Folder for a picture of each");
  tour.add_option("--only", only, "Only the walks whose name contains this");
  tour.add_option("--of", share.of, "Share the walks between this many runs")->check(CLI::PositiveNumber);
  tour.add_option("--part", share.part, "Which share of them this run takes");
  tour.callback([&] {
    // The upper bound depends on --of, so it can be checked only once both are read: --of 4 allows
    // parts 1 to 4. CLI11_PARSE catches the exception, prints the message and returns an error
    // code.
    if (share.part < 1 || share.part > share.of) throw CLI::ValidationError("--part", "must lie between 1 and --of");
    exitCode = tenfold::RunTour(out, only, share);
  });

  app.add_subcommand("bench", "Measure a stage fight")->callback([&] { exitCode = tenfold::RunBench(); });

  std::uint64_t seed = 1;
  int taps = 2000;
  CLI::App& monkey = *app.add_subcommand("monkey", "Tap at random on a new and on a rich account");
  monkey.add_option("--taps", taps)->capture_default_str();
  monkey.add_option("--seed", seed)->capture_default_str();
  monkey.callback([&] { exitCode = tenfold::RunMonkey(taps, seed); });

  tenfold::AutoplayOptions play;
  bool diary = false;
  CLI::App& autoplay = *app.add_subcommand("autoplay", "Let a plain bot play a new account");
  autoplay.add_option("--minutes", play.minutes, "Of real play")->capture_default_str();
  autoplay.add_option("--seed", play.seed)->capture_default_str();
  autoplay.add_option("--latency", play.latency, "Seconds that each reply takes");
  autoplay.add_flag("--diary", diary, "List every boss fight, side mode and defeat");
  autoplay.callback([&] { exitCode = tenfold::RunAutoplay(play, diary); });

  // The macro returns from main itself after an error or --help.
  CLI11_PARSE(app, argc, argv);
  return exitCode;
}
