/*
 * Tracks for each town when its expedition ends and which heroes are away on it. The end times and
 * the hero lists share the town number as their index, and the add and set calls reach the server
 * only when asked to, while a removal is sent each time.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

void PlayerMgr::SetExplorationTime(int _Num, double _Time, bool _Network) {
  _ExplorationTime[_Num] = _Time;
  if (_Network) Network().UpdateExplorationTime(_Num, _Time);
}

void PlayerMgr::AddExplorationHero(int _Num, int _Hero, bool _Network) {
  _ExplorationHero[_Num].push_back(_Hero);
  if (_Network) Network().InsertExplorationHero(_Num, _Hero);
}

void PlayerMgr::RemoveExplorationHero(int _Num, int _Cnt) {
  // The id is read before the removal, because afterwards this position no longer leads to the
  // hero that the server has to delete.
  const int hero = GetExplorationHero(_Num, _Cnt);
  _ExplorationHero[_Num].Remove(hero);
  Network().DeleteExplorationHero(_Num, hero);
}

bool PlayerMgr::CheckExplorationHero(int _Hero) const {
  return std::ranges::none_of(_ExplorationHero, [&](const auto& party) { return party.Contains(_Hero); });
}

void PlayerMgr::CheckExploration(double timeStamp) {
  _ExplorationCheck = false;
  for (int town = 0; town < _ExplorationTime.Count(); ++town) {
    const double end = _ExplorationTime[town];
    // A negative end means that none runs, so the best stage decides. Otherwise the stamp must be
    // past the end: with an end of 500, 500 is too early and 501 counts.
    _ExplorationCheck |= end < 0 ? GetBestStage() >= Csv().GetExplorationStage(town) : timeStamp > end;
  }
}

}  // namespace tenfold
