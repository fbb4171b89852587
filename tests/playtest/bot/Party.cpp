/*
 * Chooses the best line-up from the owned heroes and puts it into the party editor. BestParty
 * works it out afresh from the player's state on each call, and the other functions compare or
 * fill against it. FillEditor opens nothing itself, so its caller must have the editor on the way.
 */
#include <algorithm>

#include "heroes/party/HeroListMgr.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

/// A rough worth, as a player would judge it from the card: the numbers, the stars and the grade.
double Worth(int hero) {
  // Each awakening and each grade adds a tenth: awakening 2 and grade 3 give 1 + 0.1 * 5 = 1.5.
  const double rank = 1 + 0.1 * (Player().GetHeroAwaken(hero) + Player().GetHeroGrade(hero));
  return Sheet().GetAddATK(hero) * Sheet().GetAddHP(hero) * rank;
}

int IndexOf(const auto& heroes, int hero) { return static_cast<int>(std::ranges::find(heroes, hero) - heroes.begin()); }

}  // namespace

List<int> BestParty() {
  List<int> owned = ListHeroes(RaceType::All, ClassType::All);
  std::erase_if(owned, [](int hero) { return Player().GetHeroLv(hero) < 0; });
  std::ranges::stable_sort(owned, std::greater(), Worth);

  List<int> party;
  for (const ClassType role : {ClassType::Tanker, ClassType::Dealer, ClassType::Supporter, ClassType::Dealer}) {
    if (owned.empty()) break;
    auto pick = std::ranges::find(owned, role, [](int hero) { return Sheet().GetType(hero); });
    // The list is sorted by worth, so the first of a role is its best. With nobody left for the
    // role, the best of the rest steps in.
    if (pick == owned.end()) pick = owned.begin();
    party.push_back(*pick);
    owned.erase(pick);
  }
  return party;
}

bool FieldsBestParty(int (PlayerMgr::*heroIn)(int) const) {
  List<int> missing = BestParty();
  // Only membership counts, not which slot a hero stands in.
  for (int slot = 0; slot < kPartySize; ++slot) std::erase(missing, (Player().*heroIn)(slot));
  return missing.empty();
}

void FieldBestParty(Bot& bot) {
  if (FieldsBestParty(&PlayerMgr::GetHeroSlot)) return;
  bot.Tap("BottomUIMgr/Heroes");
  FillEditor(bot);
  LevelUp(bot);
}

void FillEditor(Bot& bot) {
  bot.WaitFor("HeroListMgr/Confirm");
  const HeroListMgr& editor = *HeroListMgr::Instance();
  const List<int> party = BestParty();
  for (const int hero : party) {
    if (editor.HasHeroInParty(hero)) continue;
    // Only members outside the best party give up a slot, so heroes placed earlier in this loop
    // stay.
    const int leaving = *std::ranges::find_if(editor._HeroSlot, [&](int member) { return !party.Contains(member); });
    bot.Tap(fmt::format("HeroListMgr/Slot{}/Card", IndexOf(editor._HeroSlot, leaving)));
    bot.TapEntry("HeroListMgr/Roster", IndexOf(editor._HeroList, hero), "Place");
  }
  bot.Tap("HeroListMgr/Confirm");
}

}  // namespace tenfold::bot
