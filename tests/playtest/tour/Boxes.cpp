#include "core/popups/LoadingMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/ToolTipMgr.h"
#include "core/popups/TransparentButtonMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

constexpr int kNotEnoughGoldText = 17;
constexpr int kWithdrawQuestionText = 1497;

const TourStop kBoxes("boxes", [](Tour& tour) {
  tour.Begin();
  const auto lookAndClose = [&tour](std::string_view name) {
    tour.Shot(name);
    tour.Back();
  };

  ShowNotice(kNotEnoughGoldText);
  lookAndClose("box-notice");
  ShowReward(kRewardReceivedText, ItemType::Goods, PaymentType::Gold, 1.5e6);
  lookAndClose("box-reward");
  AskToConfirm(kWithdrawQuestionText, {});
  lookAndClose("box-confirm");
  TransparentButtonMgr::Instance()->Show({}, kOkText, kNoticeTitleText, TextOf(kRewardReceivedText), 8.25e9);
  lookAndClose("box-gold");
  ToolTipMgr::Instance()->Show({300, 100, 0}, ItemType::Artifact, 12);
  lookAndClose("tool-tip");
  tour.Back();
  lookAndClose("box-quit");

  WaitingMgr::Instance()->Show();
  tour.Shot("busy");
  LoadingMgr::Instance()->Show();
  tour.Shot("loading");
});

}  // namespace
}  // namespace tenfold
