#include "core/popups/LoadingMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/TransparentButtonMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

constexpr int kWithdrawQuestionText = 1497;

/// Short of gold, so that the store is offered where it would be.
void Thrifty(server::AccountStore& store, int account) {
  accounts::Rich(store, account);
  store.SetBalance(account, PaymentType::Gold, 1'250);
}

const TourStop kBoxes("boxes", [](Tour& tour) {
  tour.Begin(Thrifty);
  const auto lookAndClose = [&tour](std::string_view name) {
    tour.Shot(name);
    tour.Back();
  };

  // What the player is short of, as spending more than the balance finds.
  PlayerMgr& player = *PlayerMgr::Instance();
  player.UseResource(PaymentType::AttackStone, player.GetResource(PaymentType::AttackStone) + 1);
  lookAndClose("box-notice");
  player.UseResource(PaymentType::Gold, 4'000);
  lookAndClose("box-short-of-gold");
  ShowReward(kRewardReceivedText, ItemType::Goods, PaymentType::Gold, 1.5e6);
  lookAndClose("box-reward");
  AskToConfirm(kWithdrawQuestionText, {});
  lookAndClose("box-confirm");
  TransparentButtonMgr::Instance()->Show({}, kOkText, kNoticeTitleText, TextOf(kRewardReceivedText), 8.25e9);
  lookAndClose("box-gold");
  tour.Back();
  lookAndClose("box-quit");

  WaitingMgr::Instance()->Show();
  tour.Shot("busy");
  LoadingMgr::Instance()->Show();
  tour.Shot("loading");
});

}  // namespace
}  // namespace tenfold
