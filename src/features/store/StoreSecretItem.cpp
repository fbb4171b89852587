/*
 * Draws one slot of the exchanger and sells it for a balance. SetScreen copies the slot from the
 * player's state, and the purchase later works from those copies: a tap asks for confirmation,
 * BuyOK charges, and Provide lowers a limited stock, grants the goods and draws the slot again.
 */
#include "features/store/StoreSecretItem.h"

#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "features/store/StoreMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/state/Reward.h"

namespace tenfold {
namespace {

const LayoutClass<StoreSecretItem> kStoreSecretItem("StoreSecretItem");

constexpr int kExchangedText = 19;
constexpr int kCannotPayText = 571;

constexpr int kLimitedOffer = 1;

}  // namespace

void StoreSecretItem::Bind(Binder& layout) {
  StoreItem::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("product", picture_);
}

void StoreSecretItem::SetScreen() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  _TabNum = StoreMgr::Instance()->GetTabNum();
  // The tab and the row number together address a slot, so the tab has to be read first.
  _PriceIDX = player.GetSecret_StorePriceIDX(_TabNum, _Num);
  _PriceValue = static_cast<float>(player.GetSecret_StorePriceValue(_TabNum, _Num));
  _ProductType = static_cast<ProductType>(player.GetSecret_StoreProductType(_TabNum, _Num));
  _ProductID = player.GetSecret_StoreProductID(_TabNum, _Num);
  _ProductCount = player.GetSecret_StoreProductCount(_TabNum, _Num);

  _Label[Name]->SetText(player.GetSecret_StoreName(_TabNum, _Num));
  _Label[Count]->SetText(Format("x {0}", _ProductCount));
  // The exchanger deals in items and artifacts; a slot of another kind keeps its picture and description.
  if (_ProductType == Item || _ProductType == Artifact) {
    picture_->Show(_ProductType, _ProductID);
    _Label[Info]->SetText(_ProductType == Artifact ? sheets.GetArtifactDescription(_ProductID, 0, 0)
                                                   : sheets.GetItemDescription(_ProductID));
  }

  // A count of 0 ends here, so the price does not replace the sold-out caption.
  if (player.GetSecret_StoreSCnt(_TabNum, _Num) == 0) return ShowUnavailable(TextOf(kSoldOutText));
  ShowGoodsPrice("   {0}");
}

void StoreSecretItem::Click_Buy() {
  if (IsOnSale()) AskToConfirm(kAskToBuyText, {this, &StoreSecretItem::BuyOK});
}

void StoreSecretItem::BuyOK() {
  // The charge comes first: when it is refused, the player sees a notice and neither stock nor
  // goods change.
  if (!PlayerMgr::Instance()->UseResource(_PriceIDX, _PriceValue)) return ShowNotice(kCannotPayText);
  Provide();
}

void StoreSecretItem::Provide() {
  PlayerMgr& player = *PlayerMgr::Instance();
  // Only a limited slot counts down; with another limit value the stock is left as it is.
  if (player.GetSecret_StoreSLimit(_TabNum, _Num) == kLimitedOffer) player.UseSecret_StoreSCnt(_TabNum, _Num);
  if (_ProductType == Item || _ProductType == Artifact) {
    GrantReward({_ProductType, _ProductID, static_cast<double>(_ProductCount)});
    ShowReward(kExchangedText, _ProductType, _ProductID, _ProductCount);
  }
  // Reading the slot again shows the lowered count, so a limited slot that has reached 0 turns to
  // sold out at once.
  SetScreen();
}

}  // namespace tenfold
