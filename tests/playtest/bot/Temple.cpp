#include <algorithm>

#include "host/platform/Format.h"
#include "player/temple/Gods.h"
#include "player/temple/TempleSelector.h"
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
  // The row of gods slides in before the god chosen last time is taken up again; an offer before that goes nowhere.
  constexpr int kLooks = 50;
  for (int look = 0; look < kLooks && TempleSelector::Instance()->GetSelected() < 0; ++look) bot.Wait(0.1);
  if (TempleSelector::Instance()->GetSelected() < 0) bot.Tap(Format("TempleSelector/God{0}", Patron()));
  while (CanDonate()) bot.TapAndConfirm("TempleSelector/Offer");
  bot.TapAndConfirm("TempleUIMgr/Close");
  bot.WaitFor("TopBar/Menu");
}

}  // namespace tenfold::bot
