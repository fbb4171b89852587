/*
 * Reads, adds to and spends the player's balances, and answers a shortage. Diamonds lie in two
 * slots, Diamond and FreeCash, which count as one when read or spent but are added to separately.
 * UseResource checks the balance first, then spends through SpendDiamonds or Deduct. A change to
 * an inventory item also runs CheckHeroUP, after the new count is stored.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/Notices.h"
#include "features/store/StoreMgr.h"
#include "heroes/inventory/InventoryMgr.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/StateServices.h"
#include "services/analytics/SocialEvents.h"

namespace tenfold {

using namespace state_services;

namespace {

constexpr int kNotEnoughGoldText = 17;
constexpr int kNotEnoughDiamondsText = 21;
constexpr int kNotEnoughItemsText = 571;

bool IsDiamond(int slot) { return slot == PaymentType::Diamond || slot == PaymentType::FreeCash; }

// The currencies live in the top bar; everything else is an item of the inventory.
bool IsInventoryItem(int slot) { return slot > PaymentType::RebirthStone && slot != PaymentType::Crystal; }

void OpenStore(StoreType store, int tab) {
  BottomUIMgr::Instance()->Click_Close();
  StoreMgr::Instance()->Show(store, tab);
}

}  // namespace

double PlayerMgr::GetResource(int _Num) const {
  // A slot without a balance gives -1, so it cannot cover even a price of 0.
  if (!HasBalance(_Num)) return -1;
  return IsDiamond(_Num) ? _Resource[PaymentType::Diamond] + _Resource[PaymentType::FreeCash] : _Resource[_Num];
}

void PlayerMgr::AddResource(int _Num, double _Data, bool _Network) {
  if (!HasBalance(_Num)) return;
  // Only the Diamond slot counts as bought; FreeCash raises the balance without moving this goal.
  if (_Num == PaymentType::Diamond) AddGoalProgress(GoalType::DiamondsBought, _Data);

  // Goes out before the balance changes, for the same reason as in Deduct. Without _Network the
  // change stays local.
  if (_Network) Network().UpdateResource(_Num, _Data);
  _Resource[_Num] += _Data;

  if (IsInventoryItem(_Num)) {
    _ResourceAlarm[_Num] = true;
    InventoryMgr::Instance()->NewInventory();
    CheckHeroUP();
  }
}

// Returns true only after the whole amount was taken. On false nothing was deducted and the player
// has seen the shortage message, so a caller hands out goods only on true.
bool PlayerMgr::UseResource(int _Num, double _Data) {
  if (!HasBalance(_Num) || GetResource(_Num) < _Data) {
    ShowShortage(_Num);
    return false;
  }

  if (IsDiamond(_Num)) {
    AddGoalProgress(GoalType::DiamondsSpent, _Data);
    SpendDiamonds(_Data);
  } else {
    if (_Num == PaymentType::RebirthStone) AddGoalProgress(GoalType::RebirthStonesSpent, _Data);
    Deduct(_Num, _Data);
  }

  if (IsInventoryItem(_Num)) CheckHeroUP();
  if (social_events::IsLoggedIn()) LogSpendCreditsEvent(std::to_string(_Num), _Data);
  return true;
}

void PlayerMgr::SpendDiamonds(double amount) {
  // Free diamonds go first: with 50 free, a price of 80 takes those 50 and 30 from Diamond, while
  // a price of 30 leaves Diamond untouched. UseResource has compared the price with the sum of
  // both, so neither slot falls below zero.
  const double free = std::min(amount, _Resource[PaymentType::FreeCash]);
  if (free < amount) Deduct(PaymentType::Diamond, amount - free);
  Deduct(PaymentType::FreeCash, free);
}

// The request carries the change and the balance before it, so it is queued first.
void PlayerMgr::Deduct(int slot, double amount) {
  Network().UpdateResource(slot, -amount);
  _Resource[slot] -= amount;
}

// Diamonds and gold can be bought, so the question leads to their store; for other balances there
// is just a notice.
void PlayerMgr::ShowShortage(int slot) {
  if (IsDiamond(slot)) {
    AskToConfirm(kNotEnoughDiamondsText, {this, &PlayerMgr::DiaStore});
  } else if (slot == PaymentType::Gold) {
    AskToConfirm(kNotEnoughGoldText, {this, &PlayerMgr::GoldStore});
  } else {
    ShowNotice(kNotEnoughItemsText);
  }
}

void PlayerMgr::ResetResource(int _Num) {
  SetResource(_Num, 0);
  Network().ResetResource();
}

void PlayerMgr::ResetResourceAlarm() { _ResourceAlarm.assign(_ResourceAlarm.size(), false); }

void PlayerMgr::GoldStore() {
  constexpr int kGoldTab = 1;
  OpenStore(StoreType::DiaShop, kGoldTab);
}

void PlayerMgr::DiaStore() {
  constexpr int kDiamondTab = 0;
  OpenStore(StoreType::CashShop, kDiamondTab);
}

std::string PlayerMgr::GetCurrencySymbol() const {
  constexpr int kKoreanLanguage = 0;
  const std::string country = ConfigMgr::Instance()->GetCountry();
  // The order decides: OneStore gives the won whatever the country, so a player there in Japan
  // does not see the yen. The language matters only when no country matched.
  if (ConfigMgr::Instance()->GetMarketType() == MarketType::OneStore || country == "Korea") return "₩";
  if (country == "Taiwan") return "$";
  if (country == "Japan" || country == "China") return "¥";
  return PrefsMgr::Instance()->GetLanguage() == kKoreanLanguage ? "₩" : "$";
}

void PlayerMgr::LogSpendCreditsEvent(const std::string& contentType, double totalValue) {
  social_events::SpentCredits(contentType, totalValue);
}

}  // namespace tenfold
