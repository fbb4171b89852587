#pragma once

#include "features/store/StorePackageItem.h"

namespace tenfold {

/// A package that is bought once and then mails a parcel every day until its days run out.
class StoreDailyItem final : public StorePackageItem {
 public:
  void SetScreen() override;

  void Bind(Binder& layout) override;

 private:
  enum Labels { Name, Info, LimitCount, LabelCount };

  void Click_Buy() override;
  static void LogInitiateCheckoutEvent(const std::string& contentType, int numItems, double totalPrice);
  void BuyPackage() override;
  void BuyOK() override;

  Array<Ref<Label>, LabelCount> _Label;
  Ref<Object> _Obj;  // the tag behind the days left
};

}  // namespace tenfold
