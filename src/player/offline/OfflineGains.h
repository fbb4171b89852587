#pragma once

namespace tenfold {

class PlayerMgr;

/// What gathers while the game is closed: the fairy's gold for all of the time, and, once the player has been reborn,
/// up to twelve hours of stages already cleared in an earlier life, with treasure boxes.
struct OfflineGains {
  static OfflineGains Until(double now, const PlayerMgr& player);

  double seconds = 0;
  double gold = 0;
  int stages = 0;
  int boxes = 0;
};

/// The pace of the party left to itself, which grows with its levels.
float OfflineStagesPerMinute(const PlayerMgr& player);

}  // namespace tenfold
