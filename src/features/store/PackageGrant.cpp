#include "features/store/StoreMgr.h"

#include "core/popups/Notices.h"
#include "host/outside/Outside.h"
#include "player/state/PlayerMgr.h"
#include "player/state/Reward.h"
#include "player/state/StateServices.h"
#include "services/analytics/SocialEvents.h"

namespace tenfold {

using namespace state_services;

namespace {

constexpr int kFastSpeed = 3;

// A package names a boost by its place among these levels, and counts gold in seconds of the fairy's work.
Reward RewardOfLine(int package, int line) {
  constexpr Array<int, 2> kSpeedLevels{{2, kFastSpeed}};
  const int kind = Csv().GetPackageType(package, line);
  const int id = Csv().GetPackageID(package, line);
  const double amount = Csv().GetPackageValue(package, line);
  if (kind == ItemType::HeroPiece || kind == ItemType::Exp) return {};  // not for sale
  if (kind == ItemType::GameSpeed) return id == 0 || id == 1 ? Reward{kind, kSpeedLevels[id], amount} : Reward{};
  if (kind == ItemType::Goods && id == PaymentType::Gold) {
    return {kind, id, PlayerMgr::Instance()->GetRewardGoldWhenBuyProduct(package, line)};
  }
  return {kind, id, amount};
}

}  // namespace

void StoreMgr::BuyPackage(const std::string& _ProductID) {
  const bool daily = Csv().CheckStore_Daily(_ProductID);
  const int package = daily ? Csv().GetStore_DailyPackageID(_ProductID) : Csv().GetStore_NormalPackageID(_ProductID);
  const int thanks = daily ? Csv().GetStore_DailyBuyTextIDX(_ProductID) : Csv().GetStore_NormalBuyTextIDX(_ProductID);
  if (daily) {
    PlayerMgr::Instance()->SetStoreDaily(package, Csv().GetStore_DailyDailyCount(_ProductID), true);
    DynamicScroll& list = *_DynamicScroll[Daily];
    list.Owner().SetShown(false);
    list.ShowFromStart(Csv().GetStore_DailyCnt());
    list.Owner().SetShown(true);
  } else {
    CountPurchase(Csv().GetStore_NormalRI_IDX(_ProductID), Csv().GetStore_NormalCI_IDX(_ProductID));
  }

  if (thanks >= 0) ShowNotice(thanks);
  SystemMgr::Instance()->Tracker_Shop(package);
  if (!Outside::Get().developmentHost) Network().UpdatePackageLog(package, _ProductID);
  Give(package);
  if (social_events::IsLoggedIn()) social_events::Purchased(_ProductID);

  // A row that reached its limit shows it at once, and not a second later, when its button would still sell.
  if (!daily) _DynamicScroll[Normal]->ChangeItemData();
}

void StoreMgr::CountPurchase(int resetItem, int chargedItem) {
  if (resetItem >= 0) PlayerMgr::Instance()->AddResetItem(resetItem, 1);
  if (chargedItem >= 0) PlayerMgr::Instance()->UseChargedItem(chargedItem);
}

void StoreMgr::Give(int _PackageID) {
  if (_PackageID < 0) return;
  for (int line = 0; line < Csv().GetPackageCnt(); ++line) {
    const Reward reward = RewardOfLine(_PackageID, line);
    // The fast boost is extended, rather than bought anew, only over a fast boost.
    if (reward.kind == ItemType::GameSpeed && reward.id == kFastSpeed) {
      PlayerMgr::Instance()->ChangeSpeed(kFastSpeed, reward.amount,
                                         PlayerMgr::Instance()->GetBoughtPlaySpeed() == kFastSpeed);
    } else {
      GrantReward(reward);
    }
  }
}

}  // namespace tenfold
