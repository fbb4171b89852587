#pragma once

#include <string>

namespace tenfold {

/// An achievement as it stands now: a daily or weekly mission, or the current link of a permanent chain.
struct Goal {
  /// `category` is an AchieveType, `number` a mission of that period or a chain.
  static Goal Current(int category, int number);

  std::string name;  // This and the description take the target as {0}.
  std::string description;
  int type;  // A GoalType.
  int target;
  int rewardSlot;
  int rewardAmount;
  bool isOpen;       // Not claimed yet, or not the end of its chain.
  double value = 0;  // As stored: see ShownGoalValue.
};

}  // namespace tenfold
