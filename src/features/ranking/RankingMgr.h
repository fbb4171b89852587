#pragma once

#include <array>
#include <string>

#include "core/base/NormalPopup.h"
#include "core/types/Social.h"

namespace tenfold {

// The leaderboards.
class RankingMgr : public NormalPopup<RankingMgr> {
 public:
  void Show(RankingType) {}
  void SetRanking(int /*rank*/, int /*score*/, int /*level*/, const std::string& /*name*/, int /*hero0*/, int /*hero1*/,
                  int /*hero2*/, int /*hero3*/) {}
  // Fills the player's own row. _MyInfoLabel: 0 the name, 1 "LV.{0}" with level + 1, 2 the score as it is, 3 text 1530
  // with the rank. _MyHero: the heroes' faces, none for -1.
  void SetMyRanking(int /*rank*/, int /*score*/, int /*level*/, const std::string& /*name*/,
                    const std::array<int, 4>& /*heroes*/) {}
  void SetScroll() {}

  int _SelectTab = 0;
};

}  // namespace tenfold
