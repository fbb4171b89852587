#pragma once

#include "core/types/Abilities.h"
#include "core/widgets/DynamicScroll.h"

namespace tenfold {

class Button;
class Label;
class Sprite;

/// One rebirth skill in the shop, with a button for its next level and one for the next ten.
class ResurrectionItem final : public DynamicScrollItem {
 public:
  enum Purchase { One, Ten, PurchaseCount };

  /// What the levels above `from`, up to `to`, cost together, where level k costs `base` + k * `step`. It is worked
  /// out in single precision, so the last digits of a large price are not exact.
  static int PriceOfLevels(int base, int step, int from, int to);

  void SetScreen() override;
  void Click_Purchase() { Ask(One); }
  void Click_Purchase10() { Ask(Ten); }

  void Bind(Binder& layout) override;

  Array<Ref<Button>, PurchaseCount> _Button;

 private:
  enum Labels { Name, Effect, Level, OneCaption, OnePrice, TenCaption, TenPrice, LabelCount };
  enum Sprites { Plate, Icon, OneCurrency, TenCurrency, SpriteCount };

  int LevelsOf(Purchase purchase) const;
  int PriceOf(Purchase purchase) const;
  void ShowOffer(Purchase purchase, bool locked);
  void Ask(Purchase purchase);
  void PurchaseOK() { Buy(One); }
  void Purchase10OK() { Buy(Ten); }
  void Buy(Purchase purchase);

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Sprite>, SpriteCount> _Sprite;
  RebirthSkillType _SelectTab = RebirthSkillType::Normal;  // The tab the row was filled for.
  int _IDX = 0;                                            // The skill's row in its sheet.
  int _NowLv = -1;                                         // -1 until it is learned.
  int _MaxLv = 0;
  int _PriceType = 0;             // The balance that pays.
  int _PriceValue = 0;            // Of the next level.
  int _EnchantPriceValue = 0;     // Of the first level.
  int _EnchantAddPriceValue = 0;  // What each level adds to the price.
};

}  // namespace tenfold
