#pragma once

#include <string>

namespace tenfold {

/// A town's expedition as it stands at the moment of asking.
class Expedition {
 public:
  enum class State { Free, Running, Finished };

  static constexpr int kHeroes = 4;
  static constexpr double kNoEnd = -1;

  explicit Expedition(int town);

  State GetState() const { return state_; }
  double SecondsLeft() const { return secondsLeft_; }
  std::string TimeLeftText() const;

 private:
  State state_;
  double secondsLeft_;
};

/// The frames of the party's picture: running while it is away, cheering once it is back.
struct PartyFrames {
  /// How long a frame lasts, in game seconds.
  static constexpr double kSeconds = 0.8;

  /// Nothing for a free town.
  std::string Picture(Expedition::State state) const;
  void Advance();

  int _RunStep = 0;
  int _YipeeStep = 0;
};

/// Diamonds for ending an expedition early.
int FinishNowPrice(double secondsLeft);

/// The reward tier, 0 to 2, for a roll from 0 to 99. The chances are per mille; the middle tier takes what they leave.
int RewardTier(int roll, double lowestChance, double highestChance);

}  // namespace tenfold
