#pragma once

#include <string>

#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"

// The lines that the arena's screens have in common.
namespace tenfold {

inline std::string ScoreCaption(int score) {
  constexpr int kScoreText = 503;
  return Format(TextOf(kScoreText), score);
}

/// Rank 0 is that of a player who has not set a party yet.
inline std::string RankCaption(int rank) {
  constexpr int kRankText = 504;
  constexpr int kUnrankedText = 3700;
  return rank > 0 ? Format(TextOf(kRankText), rank, 0) : TextOf(kUnrankedText);
}

/// `level` counts from 0.
inline std::string PlayerCaption(int level, const std::string& name) { return Format("Lv {0}. {1}", level + 1, name); }

}  // namespace tenfold
