/*
 * Filters the hero sheet into a list and ranks any two heroes by a row of numbers in which the
 * hero number breaks the last tie.
 */
#include "heroes/party/Roster.h"

#include "core/sheets/CSVMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

// Compared from left to right, higher first.
std::array<int, 4> Merits(int hero, HeroSortingType sorting) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int level = player.GetHeroLv(hero);
  if (sorting == HeroSortingType::Grade) return {player.GetHeroGrade(hero), level, sheets.GetAwaken(hero), -hero};
  if (sorting == HeroSortingType::Awaken) return {player.GetHeroAwaken(hero), level, sheets.GetGrade(hero), -hero};
  return {level, -hero};
}

}  // namespace

List<int> ListHeroes(RaceType race, ClassType heroClass) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  List<int> heroes;
  for (int hero = 0; hero < sheets.GetHeroCnt(); ++hero) {
    // A negative awaken item keeps a hero out of the list, whatever the filter.
    if (sheets.GetAwakenItem(hero) < 0) continue;
    if (race != RaceType::All && race != sheets.GetRace(hero)) continue;
    if (heroClass != ClassType::All && heroClass != sheets.GetType(hero)) continue;
    heroes.push_back(hero);
  }
  return heroes;
}

int HeroCompare::Compare(int x, int y) const {
  // The operands are swapped so that higher merits come first. Heroes 3 and 7, both at level 10,
  // give {10, -7} <=> {10, -3}, which is less, so the result is -1 and hero 3 leads.
  const auto order = Merits(y, _Sorting) <=> Merits(x, _Sorting);
  _Result = order < 0 ? -1 : order > 0 ? 1 : 0;
  return _Result;
}

}  // namespace tenfold
