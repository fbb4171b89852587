#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Items.h"

namespace tenfold {

class Label;
class Slider;
class Sprite;

/// Sells any number of one kind of piece or item at the sheet's price.
class SellMgr final : public NormalPopup<SellMgr> {
 public:
  static bool IsSellable(InventoryItemType kind, int item);

  /// Opens only for what can be sold.
  void Show(InventoryItemType _Type, int _IDX);
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, Have, Name, Count, Sell, Price, LabelCount };
  struct Sprites {
    enum : int { Item, Piece, Price, Count };
  };

  void SetScreen();
  void Slider_Value();
  void SetCount(int count);
  double Proceeds() const;
  void Click_Minus();
  void Click_Plus();
  void Click_Sell();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Sprite>, Sprites::Count> _Sprite;
  Ref<Slider> _Slider;
  InventoryItemType _ItemType = InventoryItemType::Normal;
  int _ItemIDX = 0;
  int _ItemMax = 0;
  int _Count = 0;
  float _StepPerValue = 1;  // the slider's distance for one unit
};

}  // namespace tenfold
