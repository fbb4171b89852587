#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/Ref.h"

namespace tenfold {
class Battle;
}

namespace tenfold::bot {

/// A fight that was played to its end.
struct Fight {
  double minute;  // of real time since the game was started
  std::string scene;
  int rung;  // the stage, difficulty or floor, from 0; in the arena, the score
  int life;  // rebirths so far
  bool won;
  int level;  // the player's, from 0
  float speed;
};

/// What happened in a run, as a person looking over the bot's shoulder would note it.
class Diary {
 public:
  /// Looks at the game. Call it often enough not to miss the end of a fight.
  void Observe(double minute);

  /// The minute of the first win in that scene.
  std::optional<double> FirstWin(std::string_view scene) const;
  std::vector<std::string> ScenesWon() const;
  bool HasLostInThisLife(std::string_view scene) const;
  /// The furthest stage of that life, from 0.
  int BestStage(int life) const;
  /// A line for each boss, side mode and defeat.
  std::string Describe() const;

  std::vector<Fight> fights;
  std::vector<double> rebirths;  // the minute of each

 private:
  Ref<Battle> noted_;
  int rung_ = 0;  // of the running fight, since a win moves it on
};

}  // namespace tenfold::bot
