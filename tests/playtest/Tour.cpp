/*
 * Runs registered walks through the game's screens, each once in English and once in Korean, and
 * reports what looks wrong. TourStop objects fill one shared table, from which RunTour picks walks
 * by share and by name. Each walk drives a Tour of its own, whose Shot calls count screens and
 * collect faults. RunTour then merges these with the errors into one report, which yields the exit
 * code.
 */
#include "playtest/Tour.h"

#include <map>

#include "playtest/Report.h"
#include "playtest/Sight.h"

namespace tenfold {
namespace {

// Built on first use, so a TourStop at namespace scope can register before main in whatever order
// files are initialised. The keys are views, so the names must outlive the table.
auto& Stops() {
  static std::multimap<std::string_view, void (*)(Tour&)> stops;
  return stops;
}

}  // namespace

TourStop::TourStop(std::string_view name, void (*walk)(Tour&)) { Stops().emplace(name, walk); }

Tour::Tour(const std::string& language, std::filesystem::path folder)
    : Session({.language = language}), folder_(std::move(folder)) {}

void Tour::Begin(const Preparation& account) {
  Prepare(account);
  EnterStage();
}

void Tour::Shot(std::string_view name, double settleSeconds) {
  Wait(settleSeconds);
  ++screens;
  const std::string title = fmt::format("{}-{}", name, device.language);
  std::vector<std::string> seen = screen::Faults();
  const Image picture = sight::Look(*this, seen);
  for (const std::string& fault : seen) faults.push_back(title + ": " + fault);
  if (folder_.empty()) return;
  std::filesystem::create_directories(folder_);
  SavePng(picture, folder_ / (title + ".png"));
}

int RunTour(const std::filesystem::path& folder, std::string_view only, TourShare share) {
  int screens = 0;
  std::vector<std::string> faults;
  std::vector<std::string> errors;
  int index = 0;
  for (const auto& [name, walk] : Stops()) {
    // The index counts walks before the name is tested, so `only` never moves a walk to another
    // share. With part 2 of 3, the indexes 1, 4 and 7 are taken.
    if (index++ % share.of != share.part - 1 || name.find(only) == name.npos) continue;
    for (const char* language : {"English", "Korean"}) {
      Tour tour(language, folder);
      try {
        walk(tour);
      } catch (const std::exception& error) {
        // A walk that throws ends for this language only, and what it had gathered is still added
        // below.
        errors.push_back(fmt::format("{} in {}: {}", name, language, error.what()));
      }
      screens += tour.screens;
      std::ranges::move(tour.faults, std::back_inserter(faults));
      std::ranges::move(tour.TakeErrors(), std::back_inserter(errors));
    }
  }
  if (screens == 0) errors.emplace_back("the tour saw no screen");

  Report report;
  report.Figure("screens", screens);
  report.Problems("faults", faults);
  report.Problems("errors", errors);
  return report.Finish();
}

}  // namespace tenfold
