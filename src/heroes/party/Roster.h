#pragma once

#include "core/types/Heroes.h"
#include "host/runtime/List.h"

// Which heroes the party editor and the hero book list, and in what order.
namespace tenfold {

enum class HeroListType { Party, Book, Kizuna };
enum class HeroSortingType { Level, Grade, Awaken };

/// What the filter offers, in the order of its buttons.
inline constexpr Array<RaceType, 7> kRaceChoices{{RaceType::All, RaceType::Human, RaceType::Elf, RaceType::Angel,
                                                  RaceType::Demon, RaceType::Kemono, RaceType::Dragon}};
inline constexpr Array<ClassType, 4> kClassChoices{
    {ClassType::All, ClassType::Dealer, ClassType::Supporter, ClassType::Tanker}};

/// The heroes of that race and class who can be owned, in sheet order.
List<int> ListHeroes(RaceType race, ClassType heroClass);

/// The order of heroes by a sorting key: the best come first, and those not owned last.
struct HeroCompare {
  /// Negative if `x` comes first; 0 only for the same hero.
  int Compare(int x, int y) const;
  bool operator()(int x, int y) const { return Compare(x, y) < 0; }

  HeroSortingType _Sorting;
  mutable int _Result = 0;  // the last comparison's
};

}  // namespace tenfold
