/*
 * Keeps the secret store's offers by tab and slot. An offer holds a number, the list that number
 * belongs to and the remaining stock, not the product itself. The getters pass the list and number
 * to the sheets to find the name, product or price.
 */
#include "player/state/PlayerMgr.h"

#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

void PlayerMgr::ResetSecret_Store(int _Tab) {
  constexpr int kFixedList = 0;
  constexpr int kRolledList = 1;
  constexpr int kUnlimited = -1;
  for (int slot = 0; slot < kSecretStoreSlots; ++slot) {
    // The fixed products fill the first slots in sheet order, and the rest are rolled. If the
    // sheet counts 3 for the tab, slots 0 to 2 hold the products 0 to 2, and rolling starts at
    // slot 3.
    if (slot < Csv().GetSecret_StoreCnt(_Tab)) {
      SetSecret_Store(_Tab, slot, slot, kFixedList, kUnlimited);
    } else {
      // Asked for once and kept, so that the stock belongs to the same product that is stored.
      const int product = Csv().GetSecret_StoreNum(_Tab);
      SetSecret_Store(_Tab, slot, product, kRolledList, Csv().GetSecret_StoreCount(_Tab, product));
    }
    // Sent after the slot is written, as the request names only the tab and slot.
    Network().UpdateSecret_Store(_Tab, slot);
  }
}

void PlayerMgr::SetSecret_Store(int _Tab, int _Num, int _S_Num, int _S_Limit, int _S_Cnt) {
  // Replaces the whole offer and sends nothing; ResetSecret_Store reports the slot itself.
  _Secret_Store[_Tab][_Num] = {_S_Num, _S_Limit, _S_Cnt};
}

void PlayerMgr::UseSecret_StoreSCnt(int _Tab, int _Num) {
  --_Secret_Store[_Tab][_Num]._S_Cnt;
  Network().UpdateSecret_Store(_Tab, _Num);
}

std::string PlayerMgr::GetSecret_StoreName(int _Tab, int _Num) const {
  return Csv().GetSecret_StoreName(_Tab, Offer(_Tab, _Num)._S_Limit, Offer(_Tab, _Num)._S_Num);
}

// The label has no influence; the answer is that of the shorter overload.
std::string PlayerMgr::GetSecret_StoreName(const Label* /*_Label*/, int _Tab, int _Num) const {
  return GetSecret_StoreName(_Tab, _Num);
}

int PlayerMgr::GetSecret_StoreProductSort(int _Tab, int _Num) const {
  // The number alone would be ambiguous, as both lists number their products, so the list goes
  // along with it here and in the getters below.
  return Csv().GetSecret_StoreProductSort(_Tab, Offer(_Tab, _Num)._S_Limit, Offer(_Tab, _Num)._S_Num);
}

int PlayerMgr::GetSecret_StoreProductType(int _Tab, int _Num) const {
  return Csv().GetSecret_StoreProductType(_Tab, Offer(_Tab, _Num)._S_Limit, Offer(_Tab, _Num)._S_Num);
}

int PlayerMgr::GetSecret_StoreProductID(int _Tab, int _Num) const {
  return Csv().GetSecret_StoreProductID(_Tab, Offer(_Tab, _Num)._S_Limit, Offer(_Tab, _Num)._S_Num);
}

int PlayerMgr::GetSecret_StoreProductCount(int _Tab, int _Num) const {
  return Csv().GetSecret_StoreProductCount(_Tab, Offer(_Tab, _Num)._S_Limit, Offer(_Tab, _Num)._S_Num);
}

int PlayerMgr::GetSecret_StorePriceIDX(int _Tab, int _Num) const {
  return Csv().GetSecret_StorePriceIDX(_Tab, Offer(_Tab, _Num)._S_Limit, Offer(_Tab, _Num)._S_Num);
}

int PlayerMgr::GetSecret_StorePriceValue(int _Tab, int _Num) const {
  return Csv().GetSecret_StorePriceValue(_Tab, Offer(_Tab, _Num)._S_Limit, Offer(_Tab, _Num)._S_Num);
}

}  // namespace tenfold
