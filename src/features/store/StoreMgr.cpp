/*
 * Runs the store's window: one pair of values, _Store and _Tab, decides which tabs are lit, which
 * list is filled and which balance is shown. Top tabs, side tabs and Show all lead to SetScreen,
 * which stores the pair and redraws everything from it. The rows then ask GetTabNum for the sheet
 * tab they belong to. A routine started by Show refreshes the balance, the restock panel and the
 * player's limits for as long as it runs.
 */
#include "features/store/StoreMgr.h"

#include "core/device/ConfigMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/types/Items.h"
#include "heroes/gacha/GachaTermMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<StoreMgr> kStoreMgr("StoreMgr");

constexpr int kTitleText = 553;
constexpr int kRestockText = 1796;
constexpr int kFreeRestockText = 1797;

constexpr std::string_view _On_Side_Tab = "Side_Tab_ON";
constexpr std::string_view _Off_Side_Tab = "Side_Tab_OFF";
// Captions the top tabs that are closed, but the side tab that is chosen.
const Color buttonColor(0.88f, 0.74f, 0.36f, 1);
const Color whiteAlphaColor(0.69f, 0.66f, 0.57f, 1);

}  // namespace

void StoreMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Field("_Sprite", _Sprite);
  layout.Field("CashNotice", CashNotice);
  layout.Field("shopkeeper", shopkeeper_);
  // The number in each layout name is also the index into _OnOff, and HighlightTabs compares it
  // with _Store, so the layout must number the stores as StoreType does.
  for (int store = 0; store < kStoreCount; ++store) {
    layout.Field(Format("topTab{0}", store), _OnOff[store]._Sprite);
    layout.Field(Format("column{0}", store), _OnOff[store]._TabObj);
    layout.Field(Format("sideTabs{0}", store), _OnOff[store]._TabSprites);
  }
  layout.Handler("Click_CashShop", &StoreMgr::Click_CashShop);
  layout.Handler("Click_DiaShop", &StoreMgr::Click_DiaShop);
  layout.Handler("Click_Exchanger", &StoreMgr::Click_Exchanger);
  layout.Handler("Click_Tab_Dia", &StoreMgr::Click_Tab_Dia);
  layout.Handler("Click_Tab_Pass", &StoreMgr::Click_Tab_Pass);
  layout.Handler("Click_Tab_Package", &StoreMgr::Click_Tab_Package);
  layout.Handler("Click_Tab_Gold", &StoreMgr::Click_Tab_Gold);
  layout.Handler("Click_Tab_Gacha", &StoreMgr::Click_Tab_Gacha);
  layout.Handler("Click_Tab_Item", &StoreMgr::Click_Tab_Item);
  layout.Handler("Click_Tab_Ordeal", &StoreMgr::Click_Tab_Ordeal);
  layout.Handler("Click_Term", &StoreMgr::Click_Term);
  layout.Handler("Click_Change", &StoreMgr::Click_Change);
  layout.Handler("Click_Close", &StoreMgr::Click_Close);
}

void StoreMgr::Show(StoreType store, int tab) {
  Open();
  // At every opening, not only the first: the language may have changed since.
  _Label[Labels::Title]->SetText(TextOf(kTitleText));
  _Label[Labels::FreeUpdate]->SetText(TextOf(kFreeRestockText));
  _Label[Labels::Update]->SetText(TextOf(kRestockText));
  // Restarted under one name, so that opening the store again does not leave two loops running. It
  // begins with a wait, so SetScreen below has chosen the store before its first pass.
  RestartRoutine("UpdateContents", UpdateContents());
  SetScreen(store, tab);
}

void StoreMgr::SetScreen(StoreType store, int tab) {
  // Both are set before anything is drawn: HighlightTabs and FillList read them, and so do the
  // rows, through GetTabNum.
  _Store = store;
  _Tab = tab;
  HighlightTabs();
  FillList();

  if (ConfigMgr::Instance()->GetCountry() != "Japan") {
    CashNotice->SetShown(false);
  } else if (tab != 0) {
    CashNotice->SetShown(true);
  }

  const bool exchanging = store == StoreType::Exchanger;
  _Obj[Objects::UpdateButton]->SetShown(exchanging);
  shopkeeper_->SetShown(!exchanging);
  // Chosen before ShowFunds, which reads _ItemNum, and before the icon below, which is named after
  // it.
  _ItemNum = exchanging ? PaymentType::Crystal : PaymentType::Diamond;
  ShowFunds();
  _Sprite->SetSprite(Format("Item{0}", _ItemNum));
}

int StoreMgr::GetTabNum() const {
  // The diamond shop's tabs follow the cash shop's diamond tab, which is 0 in the sheets. So
  // kPackageTab, 0 here, is 1 there, and kGachaTab, 2 here, is 3 there.
  if (_Store == StoreType::DiaShop) return _Tab + 1;
  if (_Store == StoreType::CashShop && _Tab == kPassTab) return CSVMgr::kStoreTabs;  // has a sheet of its own
  return _Tab;
}

void StoreMgr::HighlightTabs() {
  for (int store = 0; store < kStoreCount; ++store) {
    OnOff& tabs = _OnOff[store];
    // The tabs were captioned as the layout built them.
    if (!tabs._Label) {
      // Looked up once and kept. _TabLabels must match _TabSprites index for index, as the
      // colouring below relies on it, and a second pass would append every label again.
      tabs._Label = tabs._Sprite->Owner().FindBelow<Label>();
      for (const Ref<Button>& side : tabs._TabSprites) tabs._TabLabels.push_back(side->Owner().FindBelow<Label>());
    }
    const bool open = store == _Store;
    tabs._Sprite->SetSprite(open ? "Tab_ON" : "Tab_OFF");
    tabs._Label->SetColor(open ? kBlack : buttonColor);
    // Only the open store's column of side tabs is visible. With _Store at None no store matches,
    // so all three columns are hidden.
    tabs._TabObj->SetShown(open);
    for (int tab = 0; tab < tabs._TabSprites.Count(); ++tab) {
      const bool chosen = open && tab == _Tab;
      tabs._TabSprites[tab]->SetSprite(chosen ? _On_Side_Tab : _Off_Side_Tab);
      tabs._TabLabels[tab]->SetColor(chosen ? buttonColor : whiteAlphaColor);
    }
  }
}

void StoreMgr::FillList() {
  // Emptied, or a hidden row would go on showing an entry of another tab.
  for (const Ref<DynamicScroll>& list : _DynamicScroll) {
    list->ShowFromStart(0);
    list->Owner().SetShown(false);
  }
  const auto show = [this](DynamicScrolls list, int rows) {
    _DynamicScroll[list]->Owner().SetShown(true);
    _DynamicScroll[list]->ShowFromStart(rows);
  };
  // The store is tested before the tab because tab numbers repeat between stores: kGoldTab and
  // kPassTab are both 1, and the gold tab would otherwise open the daily list.
  if (_Store == StoreType::Exchanger) {
    show(Secret, PlayerMgr::kSecretStoreSlots);
  } else if (_Store == StoreType::DiaShop || _Tab == kDiamondTab) {
    show(Normal, CSVMgr::Instance()->GetStore_NormalTabCnt(GetTabNum()));
  } else if (_Tab == kPassTab) {
    show(Daily, CSVMgr::Instance()->GetStore_DailyCnt());
  }
}

void StoreMgr::ShowFunds() {
  _Label[Labels::PaymentNum]->SetText(Format("{0:n0}", PlayerMgr::Instance()->GetResource(_ItemNum)));
}

// Goes on after the store has closed, so that limits start again at midnight wherever the player is.
Routine StoreMgr::UpdateContents() {
  for (;;) {
    // Counted on the game's clock, whereas a row of StoreNormalItem redraws itself on real
    // seconds.
    co_await GameSeconds(1);
    PlayerMgr& player = *PlayerMgr::Instance();
    // Kept current whichever store is open, while ShowRestock sets it only for the exchanger.
    isFreeUpdate = player.GetChargedItem(ChargedItemType::ExchangerRefresh) > 0;
    if (_Store == StoreType::Exchanger) ShowRestock();
    ShowFunds();
    // Back at the title no account is loaded: a limit that came due there would be spent on nobody, and its row
    // would not open again for the player who logs in.
    if (player._CheckTime) player.RefreshResetItemsData();
  }
}

void StoreMgr::ChooseSideTab(StoreType store, int tab) {
  PlayClick();
  SetScreen(store, tab);
}

void StoreMgr::Click_Term() {
  PlayClick();
  GachaTermMgr::Instance()->Show();
}

void StoreMgr::Click_Close() {
  PlayClick();
  BottomUIMgr::Instance()->Click_Close();
  // Besides unlighting the tabs, this stops the routine, which outlives the window, from redrawing
  // the restock panel.
  _Store = StoreType::None;
  _Tab = 0;
  HighlightTabs();
  Close();
}

}  // namespace tenfold
