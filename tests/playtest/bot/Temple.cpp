#include <algorithm>

#include "player/temple/Gods.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

/// It stays with the god whom it met first.
int Patron() { return std::max(Player().GetTemple(), 0); }

bool CanDonate() {
  constexpr int kWorthyAwakening = 2;
  const int grade = Player().GetTempleGrade(Patron());
  return grade < God::kTopGrade &&
         Player().GetResource(PaymentType::Medal) >= Sheet().GetTempleStep(Patron(), grade) &&
         Player().HeroAwakenCnt(kWorthyAwakening) >= Sheet().GetTempleCondition(Patron(), grade);
}

}  // namespace

// Not before the guide has shown the way there.
void Donate(Bot& bot) {
  if (!Player().IsDoneTutorial("Temple") || !CanDonate()) return;
  bot.Tap("BottomUIMgr/Temple");
  bot.WaitFor("TempleSelector/Offer");
  while (CanDonate()) bot.TapAndConfirm("TempleSelector/Offer");
  bot.TapAndConfirm("TempleUIMgr/Close");
}

}  // namespace tenfold::bot
