#pragma once

#include "features/store/StorePackageItem.h"

namespace tenfold {

/// A package that can be bought again and again, unless a limit or a cool-down holds it back.
class StoreNormalItem final : public StorePackageItem {
 public:
  void SetScreen() override;
  /// The tutorials' free draw, in place of a purchase. `fix` makes it the hero that the story needs.
  void Tutorial_Gacha(bool fix);
  /// The countdown of the row's cool-down, or "None" if it has none.
  std::string GetRemainChargedTime() const;

  void Bind(Binder& layout) override;

 private:
  enum Labels { Name, Info, RemainTime, LimitCount, GachaPercent, LabelCount };
  enum Objects { Limit, Gacha, Badge, Free, ObjectCount };

  std::string GetStoreDescription() const;
  void SetRemainTimeLabel(double _RemainTime, int _Language);
  double SecondsToNextCharge() const;
  void UpdateContents();
  Routine KeepCurrent();

  void Click_Buy() override;
  static void LogInitiateCheckoutEvent(const std::string& contentId, const std::string& contentType, int numItems,
                                       double totalPrice);
  void Click_Gacha();
  void BuyPackage() override;
  void BuyOK() override;

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Object>, ObjectCount> _Obj;
  int _tabNum = 0;
  int _resetItemID = -1;   // the purchase limit
  int _chargeItemID = -1;  // the cool-down
  PurchaseLimitType _purchaseLimitType = PurchaseLimitType::None;
};

}  // namespace tenfold
