/*
 * Runs the bag: a tabbed list of artifacts and items, a panel for the selected entry, and the
 * actions on it. Choosing a tab restarts GetItem, which empties the list, waits for the end of the
 * frame, collects the entries and selects the first. SelectItem copies the entry's price, currency
 * and kind into members that the panel and the click handlers share. Equipping, unequipping and
 * decomposing finish with SetScreen, which builds the list again from the player's state.
 */
#include "heroes/inventory/InventoryMgr.h"

#include <algorithm>

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/Tabs.h"
#include "features/store/StoreMgr.h"
#include "heroes/artifacts/ArtifactCard.h"
#include "heroes/artifacts/ArtifactMgr.h"
#include "heroes/artifacts/EquipMgr.h"
#include "heroes/inventory/SellMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Grid.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/bars/StageUIMgr.h"
#include "modes/boss/QuickBossMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<InventoryMgr> kInventoryMgr("InventoryMgr");

constexpr int kTitleText = 559;
constexpr int kUnitsText = 560;
constexpr int kSellText = 566;
constexpr int kEquipText = 567;
constexpr int kUnequipText = 574;
constexpr int kDecomposeText = 1703;
constexpr int kAskDecomposeText = 1704;
constexpr int kAskDecomposeAwakenedText = 1705;
constexpr int kDecomposedText = 1706;
constexpr int kUseText = 1767;
constexpr int kAskEquipText = 1854;
constexpr int kOpenCellsFullText = 1856;
constexpr int kAllCellsFullText = 1857;
constexpr int kEmptyText = 2551;

// The medal's may name the price of the next donation and the grade that it leads to.
std::string ItemDescription(int item) {
  constexpr int kTopTempleGrade = 5;
  const CSVMgr& sheets = *CSVMgr::Instance();
  if (item != PaymentType::Medal) return sheets.GetItemDescription(item);

  const int god = PlayerMgr::Instance()->GetTemple();
  const int grade = PlayerMgr::Instance()->GetTempleGrade();
  // With no god chosen, or at grade 5, there is no next step to look up, so the text gets a price
  // of 0.
  const bool canDonate = god != TempleType::None && grade < kTopTempleGrade;
  return Format(sheets.GetItemDescription(item), canDonate ? sheets.GetTempleStep(god, grade) : 0, grade + 1);
}

}  // namespace

void InventoryMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Obj", _Obj);
  layout.Field("_MainTab", _MainTab);
  layout.Field("card", card_);
  layout.Handler("Tab_All", &InventoryMgr::Tab_All);
  layout.Handler("Tab_Artifact", &InventoryMgr::Tab_Artifact);
  layout.Handler("Tab_Piece", &InventoryMgr::Tab_Piece);
  layout.Handler("Tab_Normal", &InventoryMgr::Tab_Normal);
  layout.Handler("Click_Use", &InventoryMgr::Click_Use);
  layout.Handler("Click_Sell", &InventoryMgr::Click_Sell);
  layout.Handler("Click_Close", &InventoryMgr::Click_Close);
}

void InventoryMgr::Show() {
  Open();
  // Set before SetScreen, which opens whatever tab is stored here; the bag thus starts on the full
  // list each time.
  _SelectTab = Tabs::All;
  SetScreen();
}

void InventoryMgr::SetScreen() {
  _Label[Title]->SetText(TextOf(kTitleText));
  _Label[EmptyNotice]->SetText(TextOf(kEmptyText));
  OnOffTab(_SelectTab);
}

void InventoryMgr::Click_Close() {
  PlayClick();
  Close();
  // GetItem may still be waiting for the end of the frame, and would otherwise fill the list of a
  // closed bag.
  StopRoutine("GetItem");
  CheckInventory();
  // The alarms are cleared on closing, not on opening, so the marks for new entries stay visible
  // while the player looks through the bag.
  PlayerMgr::Instance()->ResetArtifactAlarm();
  PlayerMgr::Instance()->ResetResourceAlarm();
}

// Without a stage screen to show the alarm on, the state is kept in _New instead.
void InventoryMgr::SetAlarm(bool on) {
  if (StageUIMgr::Instance()) return StageUIMgr::Instance()->SetInventoryAlarm(on);
  _New = on;
}

// ---- The list ----

void InventoryMgr::OnOffTab(Tabs _NewTab) {
  PlayClick();
  _SelectTab = _NewTab;
  ShowTabs(_MainTab, static_cast<int>(_NewTab), {.offCaption = _Button_Color});
  RestartRoutine("GetItem", GetItem());
}

// Waits, so that several changes in one frame fill the list once.
Routine InventoryMgr::GetItem() {
  // The entries, the cells and the selection are emptied together before the wait, so that nothing
  // on screen refers to an entry that is gone.
  entries_.clear();
  _DynamicScroll[0]->ShowFromStart(0);
  SelectItem(kNothing);
  co_await EndOfFrame();

  // The All tab accepts each group, another tab just its own. The order of the calls below is the
  // order on screen: artifacts, pieces, then normal items and tickets mixed in sheet order.
  const auto lists = [tab = _SelectTab](Tabs kind) { return tab == Tabs::All || tab == kind; };
  if (lists(Tabs::Artifact)) AddArtifacts();
  if (lists(Tabs::Piece)) AddItems({InventoryItemType::Piece});
  if (lists(Tabs::Normal)) AddItems({InventoryItemType::Normal, InventoryItemType::Ticket});
  SetScroll();
}

void InventoryMgr::AddArtifacts() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  for (int position = 0; position < player.GetArtifactCnt(); ++position) {
    // The loop counts positions in the player's collection. The entry keeps the artifact's id,
    // which the other artifact calls here take, while the alarm is looked up by position.
    entries_.push_back(
        {InventoryItemType::Artifact, player.GetArtifactIDX(position), player.GetArtifactAlarm(position)});
  }
}

void InventoryMgr::AddItems(std::initializer_list<InventoryItemType> kinds) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  for (int item = 0; item < sheets.GetItemCnt(); ++item) {
    const auto kind = static_cast<InventoryItemType>(sheets.GetItemType(item));
    // An item's number in the sheet is also its resource number. Items that the player has none of
    // are left out, as are kinds that were not asked for.
    if (std::ranges::count(kinds, kind) > 0 && player.GetResource(item) > 0) {
      entries_.push_back({kind, item, player.GetResourceAlarm(item)});
    }
  }
}

void InventoryMgr::SetScroll() {
  _DynamicScroll[0]->ShowFromStart(entries_.Count());
  _Obj[Empty]->SetShown(entries_.empty());
  // An empty bag selects nothing, which hides the panel next to the notice.
  SelectItem(entries_.empty() ? kNothing : 0);
}

// ---- The selected entry ----

void InventoryMgr::SelectItem(int _Num) {
  // Stored before the cells are told, because each cell asks IsSelected to decide whether to show
  // its mark.
  _SelectedItem = _Num;
  _DynamicScroll[0]->ChangeItemData();
  _Obj[Main]->SetShown(_Num != kNothing);
  if (_Num == kNothing) {
    // A negative _IDX is how ShowPrice knows that there is no price to show, so the last entry's
    // price does not linger.
    _IDX = kNothing;
    return ShowPrice();
  }

  const Entry& entry = Selected();
  _SelectItemType = entry._ItemType;
  const bool isArtifact = entry._ItemType == InventoryItemType::Artifact;
  card_->ShowOwned(isArtifact ? entry._ItemIDX : kNothing);
  _Obj[Item]->SetShown(!isArtifact);
  isArtifact ? ShowArtifact(entry._ItemIDX) : ShowItem(entry._ItemType, entry._ItemIDX);
  // The Use and Sell buttons come and go with the entry, so their grid is laid out again after
  // both have been set.
  _Obj[Use]->Parent()->Get<Grid>().Reposition();
}

void InventoryMgr::ShowArtifact(int id) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // Type, awakening and enchantment are kept because Click_Sell works out the decomposition reward
  // from them later.
  _A_Type = player.GetArtifactType(id);
  _A_Awaken = player.GetArtifactAwaken(id);
  _A_Enchant = player.GetArtifactEnchant(id);
  _Price = CSVMgr::Instance()->GetArtifactSellPrice(_A_Type);
  _IDX = player.GetArtifactSellIDX(id);
  _Obj[Use]->SetShown(true);
  _Obj[Sell]->SetShown(true);
  _Label[Name]->SetText(player.GetArtifactName(id));
  _Label[Info]->SetText(player.GetArtifactDescription(id));
  _Label[Count]->SetText("");
  // One button serves both ways: an artifact in use offers to take it off, another to put it on.
  _Label[UseCaption]->SetText(TextOf(player.GetArtifactEquip(id) > 0 ? kUnequipText : kEquipText));
  _Label[SellCaption]->SetText(TextOf(kDecomposeText));
  ShowPrice();
}

void InventoryMgr::ShowItem(InventoryItemType kind, int item) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  _Price = sheets.GetItemSellPrice(item);
  _IDX = sheets.GetItemSellIDX(item);
  _Obj[Piece]->SetShown(kind == InventoryItemType::Piece);
  // Tickets alone can be used from here; for other items the button is hidden and Click_Use does
  // nothing.
  _Obj[Use]->SetShown(kind == InventoryItemType::Ticket);
  _Obj[Sell]->SetShown(SellMgr::IsSellable(kind, item));
  _Sprite[ItemIcon]->SetSprite(Format("Item{0}", item));
  _Label[Name]->SetText(sheets.GetItemName(item));
  _Label[Info]->SetText(ItemDescription(item));
  _Label[Count]->SetText(Format("{0} {1}", PlayerMgr::Instance()->GetResourceDivision(item), TextOf(kUnitsText)));
  _Label[UseCaption]->SetText(TextOf(kUseText));
  _Label[SellCaption]->SetText(TextOf(kSellText));
  ShowPrice();
}

// Expects _Price and _IDX to be set by the caller. _IDX is the resource that a sale pays in, and a
// negative one hides both the price and the balance.
void InventoryMgr::ShowPrice() {
  _Obj[Sale]->SetShown(_IDX >= 0);
  _Obj[Balance]->SetShown(_IDX >= 0);
  if (_IDX < 0) return;

  const bool isGold = _IDX == PaymentType::Gold;
  _Payment = PlayerMgr::Instance()->GetResource(_IDX);
  _Label[Price]->SetText(isGold ? SystemMgr::GetDoubleString(_Price, false) : ToText(_Price));
  _Label[Payment]->SetText(isGold ? SystemMgr::GetDoubleString(_Payment, false) : Format("{0:n0}", _Payment));
  for (const Sprites icon : {PriceIcon, PaymentIcon}) _Sprite[icon]->SetSprite(Format("Item{0}", _IDX));
}

// ---- Using, equipping, selling and decomposing ----

void InventoryMgr::Click_Use() {
  PlayClick();
  PlayerMgr& player = *PlayerMgr::Instance();
  // A copy, because the redraw at the end empties entries_.
  const Entry entry = Selected();
  if (_SelectItemType == InventoryItemType::Ticket) return UseTicket(entry._ItemIDX);
  if (_SelectItemType != InventoryItemType::Artifact) return;
  // Putting an artifact on asks first and continues in UseOK, whereas taking it off happens at
  // once.
  if (player.GetArtifactEquip(entry._ItemIDX) <= 0) return AskToConfirm(kAskEquipText, {this, &InventoryMgr::UseOK});
  player.SetArtifactEquip(entry._ItemIDX, 0);
  SetScreen();
}

void InventoryMgr::UseTicket(int item) {
  constexpr int kStoreVoucher = 11;
  switch (item) {
    case PaymentType::Diamond:
    case PaymentType::FreeCash:
    case kStoreVoucher:
      // The bag closes before the store opens; the quick boss popup below opens over it instead.
      Click_Close();
      StoreMgr::Instance()->Show(StoreType::CashShop, 0);
      break;
    case PaymentType::StorySkipTicket:
      QuickBossMgr::Instance()->Show();
      break;
    case PaymentType::Medal:
      Click_Close();
      BottomUIMgr::Instance()->Click_Close();
      SystemMgr::Instance()->MoveScene("Temple", false);
      break;
  }
}

void InventoryMgr::UseOK() {
  PlayerMgr& player = *PlayerMgr::Instance();
  // The slot count starts from 0, so a count of 2 means three open cells, and a fourth artifact is
  // refused. The notice then depends on whether there are cells left to open.
  const int openCells = EquipMgr::GetSlotCnt() + 1;
  if (player.GetArtifactEquipCnt() >= openCells) {
    return ShowNotice(openCells < EquipMgr::kCellCount ? kOpenCellsFullText : kAllCellsFullText);
  }
  player.SetArtifactEquip(Selected()._ItemIDX, 1);
  SetScreen();
}

void InventoryMgr::Click_Sell() {
  PlayClick();
  const Entry& entry = Selected();
  // Other items go to the sale popup; the rest of this method prepares the decomposition of an
  // artifact.
  if (_SelectItemType != InventoryItemType::Artifact) return SellMgr::Instance()->Show(entry._ItemType, entry._ItemIDX);

  // The sale price, and about half of what the enchantments cost.
  const CSVMgr& sheets = *CSVMgr::Instance();
  _EnchantPriceValue = sheets.GetArtifactPriceValue(_A_Type);
  _EnchantAddPriceValue = sheets.GetArtifactAddPriceValue(_A_Type);
  const int price = static_cast<int>(_Price);
  // With a price of 50, three enchantments, a base of 100 and a rise of 20, this gives 50 + 3 *
  // ((20 * 2 + 200) / 4) = 230. The enchantments cost 100 + 120 + 140 = 360, and 180 of that comes
  // back. Without enchantments the reward is the price alone.
  _DecompositionReward = price + _A_Enchant * ((_EnchantAddPriceValue * (_A_Enchant - 1) + 2 * _EnchantPriceValue) / 4);
  const std::string question = TextOf(_A_Awaken > 0 ? kAskDecomposeAwakenedText : kAskDecomposeText);
  AskToConfirm(Format(question, _DecompositionReward), {this, &InventoryMgr::DecompositionOK});
}

void InventoryMgr::DecompositionOK() {
  // Taken before the artifact is removed and the selection is dropped, since Selected() depends on
  // both.
  const int id = Selected()._ItemIDX;
  // Pays the amount worked out in Click_Sell, so the player receives the number that the question
  // named.
  PlayerMgr::Instance()->AddResource(PaymentType::RebirthStone, _DecompositionReward, true);
  PlayerMgr::Instance()->RemoveArtifact(id);
  ArtifactMgr::Instance()->Forget(id);
  // The selected position no longer stands for this artifact, so it is dropped before the list is
  // built again.
  _SelectedItem = kNothing;
  SetScreen();
  ShowReward(kDecomposedText, ItemType::Goods, PaymentType::RebirthStone, _DecompositionReward);
}

}  // namespace tenfold
