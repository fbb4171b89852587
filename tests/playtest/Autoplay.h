#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/bot/Diary.h"

namespace tenfold {

struct AutoplayOptions {
  double minutes = 60;  // of real play
  std::uint64_t seed = 1;
  double latency = 0;  // seconds that each reply takes
};

struct AutoplayResult {
  bot::Diary diary;
  std::vector<std::string> errors;
  std::vector<std::string> mismatches;
  int bestStage = 0;  // as the player sees it
  int tutorials = 0;
  std::string checksum;  // of all that the server keeps about the player
};

/// Lets the bot play a new account.
AutoplayResult Autoplay(const AutoplayOptions& options);
/// The same as a command, which can print the diary first. Returns the exit code.
int RunAutoplay(const AutoplayOptions& options, bool printDiary);

}  // namespace tenfold
