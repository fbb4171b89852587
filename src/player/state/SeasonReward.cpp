/*
 * Ranks a player by share of the field and looks up the diamonds for it, with fixed prizes for top
 * ranks that also have the score.
 */
#include "player/state/SeasonReward.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tenfold {

// The shares ascend, so the number missed is the bracket. Limits round up: among 250 players the
// first is 3, so rank 3 is bracket 0 and rank 4 is bracket 1.
int SeasonBracket(int rank, int players) {
  constexpr std::array kShares{0.01f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f};
  const auto missed = [&](float share) {
    return rank > static_cast<int>(std::ceil(static_cast<float>(players) * share));
  };
  return static_cast<int>(std::ranges::count_if(kShares, missed));
}

int ArenaSeasonReward(int rank, int score, int players) {
  struct Honour {
    int lastRank;
    int diamonds;
  };
  constexpr int kScoreForHonours = 1000;
  // Must stay in ascending order of rank, as the first match wins. Ranks past 50 fall through to
  // the brackets.
  constexpr Honour kHonours[] = {{1, 350}, {5, 300}, {10, 250}, {50, 200}};
  constexpr std::array kDiamondsByBracket{150, 120, 100, 80, 70, 60, 50, 40, 20, 10};

  if (score >= kScoreForHonours) {
    for (const Honour& honour : kHonours) {
      if (rank <= honour.lastRank) return honour.diamonds;
    }
  }
  return kDiamondsByBracket[SeasonBracket(rank, players)];
}

int BattleSeasonReward(int rank, int score, int players) {
  constexpr int kTimesTheArena = 10;
  return kTimesTheArena * ArenaSeasonReward(rank, score, players);
}

}  // namespace tenfold
