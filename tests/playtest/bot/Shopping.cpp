/*
 * Spends diamonds in the store, on speed first and on draws with what is left over. Buy does not
 * look at the balance, so its callers compare it with the price beforehand.
 */
#include "player/system/SystemMgr.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

struct Offer {
  const char* page;
  int tab;  // in the sheet
  int row;

  double Price() const { return Sheet().GetStore_NormalPriceValue(tab, row, 0); }
};

constexpr Offer kTripleSpeed{"Boosts", 4, 2};
constexpr Offer kFiveHeroes{"Summon", 3, 1};
constexpr Offer kArtifact{"Summon", 3, 3};

double Diamonds() { return Player().GetResource(PaymentType::FreeCash); }

void Buy(Bot& bot, const Offer& offer) {
  bot.Tap("BottomUIMgr/Store");
  bot.Tap("StoreMgr/DiaShop");
  bot.Tap(fmt::format("StoreMgr/{}", offer.page));
  bot.TapEntry("StoreMgr/Normal", offer.row, "Buy");
  bot.Tap("TwoButtonMgr/OK");
  bot.WaitFor("StoreMgr/Close");
}

}  // namespace

void BuySpeed(Bot& bot) {
  // The speed time is the moment at which the boost ends, so it is compared with the present.
  const bool isBoosted = Player().GetPlaySpeedTime() > SystemMgr::GetTimestamp();
  if (!isBoosted && Diamonds() >= kTripleSpeed.Price()) Buy(bot, kTripleSpeed);
}

// It keeps back the price of the next two hours of speed.
void Draw(Bot& bot) {
  const Offer& offer = Player().GetArtifactCnt() == 0 && Player().GetResurrection() > 0 ? kArtifact : kFiveHeroes;
  // If speed cost 50 and the offer 300, the bot would draw from 400 diamonds on.
  if (Diamonds() >= offer.Price() + 2 * kTripleSpeed.Price()) Buy(bot, offer);
}

}  // namespace tenfold::bot
