/*
 * Refills the exchanger's slots, at the cost of a charge if one is left and of FreeCash if not.
 * ShowRestock draws which of the two applies, and the routine in StoreMgr::UpdateContents repeats
 * it while the exchanger is open. Click_Change only asks: it hands the confirmation either
 * FreeChange or DiamondChange, and each of them settles the cost before ending in Restock.
 */
#include "features/store/StoreMgr.h"

#include <cmath>

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

constexpr int kNotEnoughDiamondsText = 21;
constexpr int kFreeAgainInText = 1795;
constexpr int kAskFreeRestockText = 1808;
constexpr int kAskPaidRestockText = 1809;

constexpr int kPaidRestockCounter = 39;

bool IsRestockFree() { return PlayerMgr::Instance()->GetChargedItem(ChargedItemType::ExchangerRefresh) > 0; }

// The price starts at 10 and is multiplied by the sheet's rate for each paid restock counted so
// far: at a rate of 2 the first costs 10, the second 20 and the fourth 80.
float RestockPrice() {
  constexpr float kFirstPrice = 10;
  constexpr int kPriceFactorRow = 1;
  const int paidSoFar = PlayerMgr::Instance()->GetResetItem(kPaidRestockCounter);
  // In single precision throughout.
  const float rate = static_cast<float>(Csv().GetEvent_Count_Rate(kPriceFactorRow));
  return kFirstPrice * std::pow(rate, static_cast<float>(paidSoFar));
}

}  // namespace

void StoreMgr::ShowRestock() {
  constexpr int kTimeUnits = 3;
  isFreeUpdate = IsRestockFree();
  _Obj[FreeUpdate]->SetShown(isFreeUpdate);
  _Obj[Alarm_Exchanger]->SetShown(isFreeUpdate);
  _Obj[NotFreeUpdate]->SetShown(!isFreeUpdate);
  if (isFreeUpdate) return;

  // The charge's stored time plus the length of one charge. With 1000 stored and a length of 3600
  // it is free at 4600, so at 1600 the label counts down from 3000 seconds.
  const double freeAt = PlayerMgr::Instance()->GetChargedTime(ChargedItemType::ExchangerRefresh) +
                        Csv().GetChargedItemTime(ChargedItemType::ExchangerRefresh);
  _Label[FreeUpdateTime]->SetText(
      Format("{0}\n{1}", TextOf(kFreeAgainInText), SystemMgr::GetDateTime(freeAt - Now(), kTimeUnits)));
  _Label[UpdateDiaNum]->SetText(Format("{0}", RestockPrice()));
}

void StoreMgr::Click_Change() {
  PlayClick();
  // Asks for the charge itself, since isFreeUpdate is only as fresh as the routine's last pass.
  if (IsRestockFree()) return AskToConfirm(kAskFreeRestockText, {this, &StoreMgr::FreeChange});

  const float price = RestockPrice();
  if (PlayerMgr::Instance()->GetResource(PaymentType::FreeCash) < price) {
    AskToConfirm(kNotEnoughDiamondsText, {PlayerMgr::Instance(), &PlayerMgr::DiaStore});
    return Click_Close();
  }
  AskToConfirm(Format(TextOf(kAskPaidRestockText), price), {this, &StoreMgr::DiamondChange});
}

void StoreMgr::FreeChange() {
  PlayerMgr::Instance()->UseChargedItem(ChargedItemType::ExchangerRefresh);
  Restock();
}

void StoreMgr::DiamondChange() {
  // Read before the counter goes up, because RestockPrice depends on that counter and would give
  // the next, dearer price.
  const float price = RestockPrice();
  PlayerMgr::Instance()->AddResetItem(kPaidRestockCounter, 1);
  PlayerMgr::Instance()->UseResource(PaymentType::FreeCash, price);
  Restock();
}

void StoreMgr::Restock() {
  PlayerMgr::Instance()->ResetSecret_Store(_Tab);
  // Rebuilds the list from its start, so the new slots are drawn, and redraws the balance.
  SetScreen(StoreType::Exchanger, 0);
}

}  // namespace tenfold
