#pragma once

namespace tenfold {

namespace store_type {
/// The pages of the store.
enum StoreType : int {
  None = -1,
  CashShop = 0,
  DiaShop = 1,
  Exchanger = 2,
};
}  // namespace store_type
using store_type::StoreType;

namespace buy_type {
/// How a store row is paid for. A price index of 0 or more is Goods and names the paying balance.
enum BuyType : int {
  Ads = -2,
  Cash = -1,
  Goods = 0,
};
}  // namespace buy_type
using buy_type::BuyType;

namespace purchase_limit_type {
/// When a purchase counter starts again.
enum PurchaseLimitType : int {
  Count = 0,  // never: a lifetime limit
  Daily = 1,
  Weekly = 2,
  Monthly = 3,
  None = 4,  // there is no counter
};
}  // namespace purchase_limit_type
using purchase_limit_type::PurchaseLimitType;

namespace market_type {
/// The store through which the game is sold.
enum MarketType : int {
  GooglePlay = 0,
  AppStore = 1,
  OneStore = 2,
};
}  // namespace market_type
using market_type::MarketType;

}  // namespace tenfold
