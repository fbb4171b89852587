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
  return grade < God::kTopGrade && Player().GetResource(PaymentType::Medal) >= Sheet().GetTempleStep(Patron(), grade) &&
         Player().HeroAwakenCnt(kWorthyAwakening) >= Sheet().GetTempleCondition(Patron(), grade);
}

}  // namespace

// Not before the guide has shown the way there.
void GoToTemple(Bot& bot) {
  if (Player().IsDoneTutorial("Temple") && CanDonate()) bot.Tap("BottomUIMgr/Temple");
}

void DonateAndLeave(Bot& bot) {
  while (CanDonate()) bot.TapAndConfirm("TempleSelector/Offer");
  bot.TapAndConfirm("TempleUIMgr/Close");
  bot.WaitFor("TopBar/Menu");
}

}  // namespace tenfold::bot
