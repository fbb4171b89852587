/*
 * Spends hero items in the hero book. NextStep names the button worth tapping, and GrowHeroes
 * opens the book only if some hero has one, then taps each such hero until NextStep runs dry.
 */
#include <algorithm>

#include "heroes/detail/HeroInfoMgr.h"
#include "heroes/party/HeroViewMgr.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

/// The button of the hero's detail that is worth a tap. Stones are scarce, and go to the party only.
std::optional<std::string_view> NextStep(int hero) {
  // A negative level means not yet summoned, so awakening and promotion are not considered.
  if (Player().GetHeroLv(hero) < 0) {
    if (Player().GetHeroAwakenItem(hero) >= HeroInfoMgr::GetHeroSummonItem(hero)) return "HeroInfoMgr/Summon";
    return std::nullopt;
  }
  if (Player().GetHeroUP(hero)) return "HeroInfoMgr/Awaken";
  const bool canRise = Player().GetHeroGrade(hero) < Sheet().GetHeroMaxGrade(hero) &&
                       Player().GetHeroUpgradeItem(hero) >= HeroInfoMgr::GetHeroUpgradeItem(hero);
  // BestParty sorts the whole roster, so it is asked last, for heroes who could rise.
  if (canRise && BestParty().Contains(hero)) return "HeroInfoMgr/Promote";
  return std::nullopt;
}

bool CanGrow(int hero) { return NextStep(hero).has_value(); }

}  // namespace

void GrowHeroes(Bot& bot) {
  if (std::ranges::none_of(ListHeroes(RaceType::All, ClassType::All), CanGrow)) return;
  bot.Tap("BottomUIMgr/Hub");
  bot.Tap("ContentsMgr/HeroBook");
  const List<int> book = HeroViewMgr::Instance()->_HeroList;
  for (int entry = 0; entry < book.Count(); ++entry) {
    if (!CanGrow(book[entry])) continue;
    // The tap needs the position in the book, NextStep the hero at that position.
    bot.TapEntry("HeroViewMgr", entry, "Card");
    while (const auto button = NextStep(book[entry])) bot.TapAndConfirm(*button);
    bot.Tap("HeroInfoMgr/Close");
  }
}

}  // namespace tenfold::bot
