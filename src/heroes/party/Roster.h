#pragma once

#include "core/types/Heroes.h"
#include "host/runtime/List.h"

// Which heroes the party editor and the hero book list, and in what order.
namespace tenfold {

enum class HeroListType { Party, Book, Kizuna };
enum class HeroSortingType { Level, Grade, Awaken };

/// The heroes of that race and class who can be owned, in sheet order.
List<int> ListHeroes(RaceType race, ClassType heroClass);

/// The best come first, and those not owned last.
void SortHeroes(List<int>& heroes, HeroSortingType sorting);

}  // namespace tenfold
