/*
 * Looks a code up in the catalog, records its use by the account and returns the rewards. An
 * unknown code leaves before the insert and so leaves no trace.
 */
#include "server/rules/Coupons.h"

namespace tenfold::server {

Json CheckCoupon(Context& context, const Request& request) {
  constexpr const char* kUnknown = "0";
  constexpr const char* kAlreadyUsed = "3";

  const std::string code = request.Text("CT_Type") + request.Text("CN_Num");
  const auto found = context.catalog.coupons.find(code);
  if (found == context.catalog.coupons.end()) return Result("Failed", {{"Error", kUnknown}});
  // Insert and test are one statement: an ignored insert returns no row, which means the code was
  // already used.
  if (!context.db.Int("INSERT OR IGNORE INTO T_Coupon VALUES (?, ?) RETURNING IDX", context.account, code)) {
    return Result("Failed", {{"Error", kAlreadyUsed}});
  }
  const Catalog::Coupon& coupon = found->second;
  return Result("OK", {{"Title", coupon.title},
                       {"Info", coupon.info},
                       {"RewardType", coupon.types},
                       {"RewardIDX", coupon.ids},
                       {"RewardValue", coupon.values}});
}

}  // namespace tenfold::server
