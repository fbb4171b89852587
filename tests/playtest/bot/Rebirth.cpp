/*
 * Decides when the bot is reborn and how it spends the stones. Rebirth waits until recent defeats
 * show that the road is blocked. BuyRebirthSkills plans the whole purchase first in ShoppingList,
 * without a tap, and then taps the plan through entry by entry.
 */
#include <algorithm>

#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

constexpr RebirthSkillType kTab = RebirthSkillType::Normal;

/// Beaten on the road four times within a few minutes.
bool IsStuck(const Bot& bot) {
  constexpr double kRememberedMinutes = 6;
  constexpr int kTooManyDefeats = 4;
  const auto stings = [&](const Fight& fight) {
    // At minute 20 only defeats after minute 14 count. The life must match too, so defeats from
    // before a rebirth cannot trigger the next one.
    return !fight.won && fight.minute > bot.Minute() - kRememberedMinutes && fight.life == Player().GetResurrection() &&
           (fight.scene == "Stage" || fight.scene == "Boss");
  };
  return std::ranges::count_if(bot.diary.fights, stings) >= kTooManyDefeats;
}

/// How many levels of each skill of the shop the stones buy, always taking the cheapest next.
List<int> ShoppingList() {
  List<int> levels(Sheet().GetPlayer_SkillOrderCnt(kTab), 0);
  for (double stones = Player().GetResource(PaymentType::RebirthStone);;) {
    int cheapest = -1;
    double lowest = stones;
    for (int entry = 0; entry < levels.Count(); ++entry) {
      const int skill = Player().GetPlayerSkillIDX(Sheet().GetPlayer_Skill(kTab, entry));
      // Levels already on the list count as bought: at level 7 with two listed, the next one
      // priced is 7 + 2 + 1 = 10.
      const int next = Player().GetPlayerSkillEnchant(skill) + levels[entry] + 1;
      const bool isOnSale = Player().GetResurrection() >= Sheet().GetPlayerSkillRebirthCount(skill) &&
                            next <= Sheet().GetPlayerSkillMaxEnchant(skill);
      const int price = Sheet().GetPlayerSkillEnchantTotalPriceValue(skill, next);
      if (!isOnSale || price >= lowest) continue;
      cheapest = entry;
      lowest = price;
    }
    if (cheapest < 0) return levels;
    ++levels[cheapest];
    stones -= lowest;
  }
}

}  // namespace

void Rebirth(Bot& bot) {
  if (!Player().GetEnableResurrection() || !IsStuck(bot)) return;
  bot.Tap("BottomUIMgr/Rebirth");
  bot.TapAndConfirm("RebirthMgr/Rebirth");
}

void BuyRebirthSkills(Bot& bot) {
  const List<int> levels = ShoppingList();
  // Enchanting goes first: while the bot wants that, the stones stay unspent.
  if (std::ranges::max(levels) == 0 || WantsToEnchant()) return;
  bot.Tap("TopBar/RebirthSkills");
  bot.WaitFor("ResurrectionMgr/Basic");
  for (int entry = 0; entry < levels.Count(); ++entry) {
    // 23 levels take five taps: two of ten, then three of one.
    for (int left = levels[entry]; left > 0; left -= left >= 10 ? 10 : 1) {
      bot.TapEntry("ResurrectionMgr", entry, left >= 10 ? "BuyTen" : "BuyOne");
    }
  }
}

}  // namespace tenfold::bot
