#include "player/state/PlayerMgr.h"

#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

void PlayerMgr::ResetSecret_Store(int tab) {
  constexpr int kFixedList = 0;
  constexpr int kRolledList = 1;
  constexpr int kUnlimited = -1;
  for (int slot = 0; slot < kSecretStoreSlots; ++slot) {
    if (slot < Csv().GetSecret_StoreCnt(tab)) {
      SetSecret_Store(tab, slot, slot, kFixedList, kUnlimited);
    } else {
      const int product = Csv().GetSecret_StoreNum(tab);
      SetSecret_Store(tab, slot, product, kRolledList, Csv().GetSecret_StoreCount(tab, product));
    }
    Network().UpdateSecret_Store(tab, slot);
  }
}

void PlayerMgr::SetSecret_Store(int tab, int slot, int product, int list, int purchasesLeft) {
  _Secret_Store[tab][slot] = {product, list, purchasesLeft};
}

void PlayerMgr::UseSecret_StoreSCnt(int tab, int slot) {
  --_Secret_Store[tab][slot]._S_Cnt;
  Network().UpdateSecret_Store(tab, slot);
}

std::string PlayerMgr::GetSecret_StoreName(int tab, int slot) const {
  return Csv().GetSecret_StoreName(tab, Offer(tab, slot)._S_Limit, Offer(tab, slot)._S_Num);
}

int PlayerMgr::GetSecret_StoreProductSort(int tab, int slot) const {
  return Csv().GetSecret_StoreProductSort(tab, Offer(tab, slot)._S_Limit, Offer(tab, slot)._S_Num);
}

int PlayerMgr::GetSecret_StoreProductType(int tab, int slot) const {
  return Csv().GetSecret_StoreProductType(tab, Offer(tab, slot)._S_Limit, Offer(tab, slot)._S_Num);
}

int PlayerMgr::GetSecret_StoreProductID(int tab, int slot) const {
  return Csv().GetSecret_StoreProductID(tab, Offer(tab, slot)._S_Limit, Offer(tab, slot)._S_Num);
}

int PlayerMgr::GetSecret_StoreProductCount(int tab, int slot) const {
  return Csv().GetSecret_StoreProductCount(tab, Offer(tab, slot)._S_Limit, Offer(tab, slot)._S_Num);
}

int PlayerMgr::GetSecret_StorePriceIDX(int tab, int slot) const {
  return Csv().GetSecret_StorePriceIDX(tab, Offer(tab, slot)._S_Limit, Offer(tab, slot)._S_Num);
}

int PlayerMgr::GetSecret_StorePriceValue(int tab, int slot) const {
  return Csv().GetSecret_StorePriceValue(tab, Offer(tab, slot)._S_Limit, Offer(tab, slot)._S_Num);
}

}  // namespace tenfold
