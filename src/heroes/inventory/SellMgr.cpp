/*
 * Runs the popup that sells part of one stack for the currency the item sheet names. Show stores
 * the kind and index, SetScreen reads the owned amount and places the slider, and the slider's
 * change handler turns its position into the whole count that the labels and the sale use. The
 * plus and minus buttons move the slider as well, so SetCount stays the one place where the count
 * changes.
 */
#include "heroes/inventory/SellMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/inventory/InventoryMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<SellMgr> kSellMgr("SellMgr");

constexpr int kUnitsText = 560;
constexpr int kSellText = 566;
constexpr int kSoldText = 1644;

}  // namespace

void SellMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Slider", _Slider);
  layout.Handler("Slider_Value", &SellMgr::Slider_Value);
  layout.Handler("Click_Minus", &SellMgr::Click_Minus);
  layout.Handler("Click_Plus", &SellMgr::Click_Plus);
  layout.Handler("Click_Sell", &SellMgr::Click_Sell);
  layout.Handler("Click_Close", &SellMgr::Click_Close);
}

bool SellMgr::IsSellable(InventoryItemType kind, int item) {
  // Tickets are refused before the sheet is asked. For the other kinds a negative currency index
  // means that there is no sale.
  return kind != InventoryItemType::Ticket && CSVMgr::Instance()->GetItemSellIDX(item) >= 0;
}

void SellMgr::Show(InventoryItemType _Type, int _IDX) {
  if (!IsSellable(_Type, _IDX)) return;
  Open();
  _ItemType = _Type;
  _ItemIDX = _IDX;
  SetScreen();
}

void SellMgr::SetScreen() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  _ItemMax = ToInt(PlayerMgr::Instance()->GetResource(_ItemIDX));
  _Label[Title]->SetText(TextOf(kSellText));
  _Label[Sell]->SetText(TextOf(kSellText));
  _Label[Name]->SetText(sheets.GetItemName(_ItemIDX));
  _Label[Have]->SetText(ToText(_ItemMax));
  _Sprite[Sprites::Piece]->SetSprite(_ItemType == InventoryItemType::Piece ? "Item_piece" : "Empty");
  _Sprite[Sprites::Item]->SetSprite(Format("Item{0}", _ItemIDX));
  _Sprite[Sprites::Price]->SetSprite(Format("Item{0}", sheets.GetItemSellIDX(_ItemIDX)));
  // One unit as a share of the slider's length: with 4 owned the step is 0.25, and the slider
  // opens there, at a count of 1.
  _StepPerValue = 1.0f / static_cast<float>(_ItemMax);
  _Slider->SetValue(_StepPerValue);
}

// With 7 owned, a knob at 0.4 gives 2.8 and so a count of 3; SetCount then moves the knob to 3/7.
void SellMgr::Slider_Value() { SetCount(RoundToInt(static_cast<double>(_Slider->Value()) * _ItemMax)); }

void SellMgr::SetCount(int count) {
  _Count = count;
  // Snaps the knob to the whole number, without running the change handler again.
  _Slider->Gauge::SetValue(static_cast<float>(_Count) / static_cast<float>(_ItemMax));
  _Label[Count]->SetText(Format("{0}{1}", _Count, TextOf(kUnitsText)));
  _Label[Price]->SetText(ToText(Proceeds()));
}

double SellMgr::Proceeds() const {
  return static_cast<double>(_Count) * CSVMgr::Instance()->GetItemSellPrice(_ItemIDX);
}

void SellMgr::Click_Minus() {
  PlayClick();
  if (_Count > 0) _Slider->SetValue(_Slider->Value() - _StepPerValue);
}

void SellMgr::Click_Plus() {
  PlayClick();
  if (_Count < _ItemMax) _Slider->SetValue(_Slider->Value() + _StepPerValue);
}

void SellMgr::Click_Sell() {
  PlayClick();
  PlayerMgr& player = *PlayerMgr::Instance();
  // A count of 0 or a refused payment ends here with the popup still open. The currency is added
  // only once the units are gone.
  if (_Count == 0 || !player.UseResource(_ItemIDX, _Count)) return;
  const int currency = CSVMgr::Instance()->GetItemSellIDX(_ItemIDX);
  player.AddResource(currency, Proceeds(), true);
  InventoryMgr::Instance()->SetScreen();
  ShowReward(kSoldText, ItemType::Goods, currency, Proceeds());
  Close();
}

void SellMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
