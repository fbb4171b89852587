#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Accounts.h"
#include "playtest/Session.h"

namespace tenfold {

/// A session that walks through some screens in one language and inspects each.
class Tour : public Session {
 public:
  /// With an empty folder no picture is saved.
  Tour(const std::string& language, std::filesystem::path folder);

  /// Prepares the account and plays up to a running stage.
  void Begin(const Preparation& account = accounts::Rich);
  /// Lets the screen settle, draws it, notes its faults and saves it as NAME-LANGUAGE.png.
  void Shot(std::string_view name, double settleSeconds = 0.6);

  int screens = 0;
  std::vector<std::string> faults;

 private:
  std::filesystem::path folder_;
};

/// Adds a walk to the tour. Each topic has a file of them in tour/, and each walk gets a session of its own.
struct TourStop {
  TourStop(std::string_view name, void (*walk)(Tour&));
};

/// Which of the walks a run takes: every `of`-th one, from the `part`-th, so that the tour can be shared between runs.
struct TourShare {
  int part = 1;
  int of = 1;
};

/// The walks of that share whose name contains `only`, in each language. Returns the exit code.
int RunTour(const std::filesystem::path& folder, std::string_view only, TourShare share = {});

}  // namespace tenfold
