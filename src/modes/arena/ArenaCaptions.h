#pragma once

#include <string>

#include "core/sheets/TextLookup.h"
#include "core/widgets/HeroCard.h"
#include "host/platform/Format.h"

// The lines that the arena's screens have in common.
namespace tenfold {

inline std::string ScoreCaption(int score) {
  constexpr int kScoreText = 503;
  return Format(TextOf(kScoreText), score);
}

/// Rank 0, that of a player who has not set a party yet, reads as a rank too.
inline std::string RankCaption(int rank) {
  constexpr int kRankText = 504;
  return Format(TextOf(kRankText), rank, 0);
}

/// The stars of the arena's hero cards.
inline constexpr StarSteps kArenaStars{18, 15, 18};

/// `level` counts from 0.
inline std::string PlayerCaption(int level, const std::string& name) { return Format("Lv {0}. {1}", level + 1, name); }

}  // namespace tenfold
