#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

void PlayerMgr::SetExplorationTime(int town, double end, bool network) {
  _ExplorationTime[town] = end;
  if (network) Network().UpdateExplorationTime(town, end);
}

void PlayerMgr::AddExplorationHero(int town, int hero, bool network) {
  _ExplorationHero[town].push_back(hero);
  if (network) Network().InsertExplorationHero(town, hero);
}

void PlayerMgr::RemoveExplorationHero(int town, int position) {
  const int hero = GetExplorationHero(town, position);
  _ExplorationHero[town].Remove(hero);
  Network().DeleteExplorationHero(town, hero);
}

bool PlayerMgr::CheckExplorationHero(int hero) const {
  return std::ranges::none_of(_ExplorationHero, [&](const auto& party) { return party.Contains(hero); });
}

void PlayerMgr::CheckExploration(double now) {
  _ExplorationCheck = false;
  for (int town = 0; town < _ExplorationTime.Count(); ++town) {
    const double end = _ExplorationTime[town];
    _ExplorationCheck |= end < 0 ? GetBestStage() >= Csv().GetExplorationStage(town) : now > end;
  }
}

}  // namespace tenfold
