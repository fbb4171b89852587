#include <algorithm>

#include "core/device/PrefsMgr.h"
#include "heroes/growth/HeroLVUPItem.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

constexpr int kMostTapsPerVisit = 24;

/// The button of the growth sheet that buys that many levels most cheaply, if the gold is there. Big steps wait until
/// everybody could take one, so that the party grows evenly.
std::optional<std::string> BestBuy(int levels) {
  const double budget = Player().GetResource(PaymentType::Gold) / (levels == 1 ? 1 : kPartySize);
  std::optional<std::string> button;
  double lowest = budget;
  const auto consider = [&](std::string name, double price) {
    if (price > lowest) return;
    lowest = price;
    button = std::move(name);
  };
  if (!Player().GetFairyIsMaxLv()) consider("Fairy", Player().GetFairyLvUpCost(levels));
  for (int slot = 0; slot < kPartySize; ++slot) {
    const int hero = Player().GetHeroSlot(slot);
    if (hero < 0) continue;
    consider(fmt::format("Slot{}", slot), HeroLVUPItem::GetLvUpPrice(hero, Player().GetHeroLv(hero), levels));
  }
  return button;
}

}  // namespace

void LevelUp(Bot& bot) {
  if (!BestBuy(1)) return;
  bot.Tap("BottomUIMgr/Party0");
  int taps = 0;
  for (const int levels : {100, 10, 1}) {
    for (; taps < kMostTapsPerVisit; ++taps) {
      const std::optional<std::string> button = BestBuy(levels);
      if (!button) break;
      if (PrefsMgr::Instance()->GetUp() != levels) bot.Tap(fmt::format("HeroAndFairyMgr/Step{}", levels));
      bot.Tap(fmt::format("HeroAndFairyMgr/{}/LevelUp", *button));
    }
  }
}

}  // namespace tenfold::bot
