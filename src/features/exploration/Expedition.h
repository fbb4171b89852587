#pragma once

#include <string>

namespace tenfold {

/// A town's expedition as it stands at the moment of asking.
class Expedition {
 public:
  enum class State { Free, Running, Finished };

  static constexpr int kHeroes = 4;
  static constexpr double kNoEnd = -1;
  /// How often the screens renew its picture and its remaining time, in game seconds.
  static constexpr double kTickSeconds = 0.8;

  explicit Expedition(int town);

  State GetState() const { return state_; }
  double SecondsLeft() const { return secondsLeft_; }
  std::string TimeLeftText() const;
  /// The party, running or cheering, at that tick of its animation. Nothing for a free town.
  std::string Picture(int tick) const;

 private:
  State state_;
  double secondsLeft_;
};

/// Diamonds for ending an expedition early.
int FinishNowPrice(double secondsLeft);

/// The reward tier, 0 to 2, for a roll from 0 to 99. The chances are per mille; the middle tier takes what they leave.
int RewardTier(int roll, double lowestChance, double highestChance);

}  // namespace tenfold
