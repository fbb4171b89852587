/*
 * Lists the daily dungeons and decides for each card whether it leads on, sells an extra entrance
 * or is closed. A card works this out in SetScreen and keeps the answer in _EnterType, which
 * Click_Enter then obeys. Both ways in, with an entry or by purchase, end in Tutorial_Enter, which
 * swaps this list for the difficulties of the chosen dungeon. Opening the difficulties takes no
 * daily entry; that is spent when a clear is paid.
 */
#include "modes/dungeon/DungeonContentMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "host/ui/Button.h"
#include "hud/help/HeroInfoHelpMgr.h"
#include "modes/challenge/ChallengeMgr.h"
#include "modes/dungeon/DungeonDifficultyMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<DungeonContentMgr> kDungeonContentMgr("DungeonContentMgr");
const LayoutClass<DungeonContentItem> kDungeonContentItem("DungeonContentItem");

/// In diamonds.
int ExtraEntrancePrice() {
  constexpr int kPriceRow = 2;
  return CSVMgr::Instance()->GetEvent_Count(kPriceRow);
}

}  // namespace

void DungeonContentMgr::Bind(Binder& layout) {
  ModeMenu::Bind(layout);
  layout.Handler("Click_Help", &DungeonContentMgr::Click_Help);
}

void DungeonContentMgr::Show() {
  OpenInPanel();
  ShowRows(CSVMgr::Instance()->GetDungeonContentCount());
  SetScreen();
}

void DungeonContentMgr::SetScreen() {
  constexpr int kTitleText = 885;
  constexpr int kInfoText = 892;
  const PlayerMgr& player = *PlayerMgr::Instance();
  SetHeader(TextOf(kTitleText), TextOf(kInfoText), player.GetDungeon(), player.GetMaxDungeon());
  SetBack();
}

void DungeonContentMgr::Click_Close() {
  PlayClick();
  Close();
  ChallengeMgr::Instance()->Show();
}

void DungeonContentMgr::Click_Help() {
  PlayClick();
  HeroInfoHelpMgr::Instance()->Show(HelpInfoType::Dungeon);
}

void DungeonContentItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Reward", _Reward);
  layout.Field("_Offer", _Offer);
  layout.Field("_Button", _Button);
  layout.Handler("Click_Enter", &DungeonContentItem::Click_Enter);
}

void DungeonContentItem::SetScreen() {
  constexpr int kFirstInfoText = 893;
  const CSVMgr& sheets = *CSVMgr::Instance();
  const PlayerMgr& player = *PlayerMgr::Instance();
  // Difficulty 0 stands for the whole dungeon here: its row supplies the name, the reward picture
  // and whether the dungeon is open today.
  _DungeonIDX = sheets.GetDungeonIDX(_Num, 0);
  _IsEnableEntrance = player.GetDungeonEnableEntrance(_DungeonIDX);
  _Label[Title]->SetText(sheets.GetDungeonName(_DungeonIDX));
  // The info texts are numbered in the order of the rows, so row 2 takes text 895.
  _Label[Info]->SetText(TextOf(kFirstInfoText + _Num));
  _Reward->Show(ItemType::Goods, sheets.GetDungeonRewardIDX(_DungeonIDX));

  if (_IsEnableEntrance && player.GetDungeon() > 0) return ShowEnterButton();
  // Reached when the dungeon is closed today or no daily entries are left. The extra entrance is
  // offered as long as none has been bought for this row.
  if (player.GetDungeonEBuyCount(_Num) == 0) return ShowBuyEntranceButton();
  // One has been bought: the card leads on while it is still unused, and is disabled after that.
  player.GetDungeonEEntranceCount(_Num) > 0 ? ShowEnterButton() : ShowDisableButton();
}

void DungeonContentItem::ShowButton(EnterType type) {
  constexpr int kEnterText = 891;
  constexpr int kExtraEntryText = 896;
  _EnterType = type;
  const bool enters = _EnterType == EnterType::Enter;
  const bool isOpen = _EnterType != EnterType::Close;
  _Label[Enter]->SetShown(enters);
  if (enters) _Label[Enter]->SetText(TextOf(kEnterText));
  _Offer->SetShown(!enters);
  // The caption gets 1 and 1 while the entrance is for sale, and 0 and 1 once it is used up. It is
  // written for an Enter card as well, where _Offer hides it.
  _Label[AddEnter]->SetText(Format(TextOf(kExtraEntryText), isOpen ? 1 : 0, 1));
  _Label[Price]->SetText(ToText(ExtraEntrancePrice()));
  _Button->SetUsable(isOpen);
}

void DungeonContentItem::Click_Enter() {
  constexpr int kBuyEntranceText = 932;
  PlayClick();
  // A card of type Close matches neither branch, so a tap on it does no more than click.
  if (_EnterType == EnterType::Enter) {
    Tutorial_Enter();
  } else if (_EnterType == EnterType::AddEnter) {
    AskToConfirm(kBuyEntranceText, {this, &DungeonContentItem::OnAddEntranceOK});
  }
}

void DungeonContentItem::OnAddEntranceOK() {
  // Reported before the payment, whether or not it goes through.
  if (_EnterType == EnterType::AddEnter) SystemMgr::Instance()->Tracker_DailyDungeonDiaUse();
  // The price is read again at this point, and if the payment fails the player stays on the list
  // with no entrance added.
  if (!PlayerMgr::Instance()->UseResource(PaymentType::FreeCash, ExtraEntrancePrice())) return;
  // Counted by the row number _Num, like the two counts read in SetScreen, and not by the sheet
  // index in _DungeonIDX.
  PlayerMgr::Instance()->AddDungeonE(_Num);
  Tutorial_Enter();
}

void DungeonContentItem::Tutorial_Enter() {
  const int content = _Num;  // Closing the list unbinds its rows.
  DungeonContentMgr::Instance()->Close();
  DungeonDifficultyMgr::Instance()->Show(content);
}

}  // namespace tenfold
