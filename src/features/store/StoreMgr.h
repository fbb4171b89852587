#pragma once

#include <string>

#include "core/base/ScrollPopup.h"
#include "core/types/Store.h"

namespace tenfold {

class Button;
class Label;
class Sprite;

/// The store: the cash shop, the diamond shop and the exchanger, each with its side tabs. Every purchase ends here,
/// where its package is granted.
class StoreMgr final : public ScrollPopup<StoreMgr> {
 public:
  enum DynamicScrolls { Normal, Daily, Secret };
  enum CashShopTab { kDiamondTab, kPassTab };
  enum DiaShopTab { kPackageTab, kGoldTab, kGachaTab, kItemTab };

  // ---- The screen (StoreMgr.cpp) ----

  void Show(StoreType store, int tab);
  void SetScreen(StoreType store, int tab);
  /// The sheets' number for the side tab on show.
  int GetTabNum() const;
  /// Redraws the balance at the top.
  void ShowFunds();
  void Click_Close();

  void Bind(Binder& layout) override;

  StoreType _Store = StoreType::None;
  int _Tab = 0;
  Array<bool, 2> _NewPoint{};  // the first lights the menu bar's store alarm
  bool _IsGachaFree = false;   // a tutorial is giving a draw away

  // ---- Granting what was bought (PackageGrant.cpp) ----

  /// The product has been paid for.
  void BuyPackage(const std::string& _ProductID);
  /// Counts a purchase against a limit and a cool-down; -1 is none.
  static void CountPurchase(int resetItem, int chargedItem);
  static void Give(int _PackageID);

 private:
  // Both name a FreeUpdate: the caption of the free restock, and the group that holds it.
  struct Labels {
    enum : int { Title, PaymentNum, FreeUpdateTime, FreeUpdate, Update, UpdateDiaNum, Count };
  };
  struct Objects {
    enum : int { FreeUpdate, NotFreeUpdate, Alarm_Exchanger, UpdateButton, Count };
  };
  static constexpr int kStoreCount = 3;

  /// One store's top tab and its column of side tabs. The captions are those the tabs were drawn with.
  struct OnOff {
    Ref<Button> _Sprite;
    Ref<Label> _Label;
    Ref<Object> _TabObj;
    List<Ref<Label>> _TabLabels;
    List<Ref<Button>> _TabSprites;
  };

  void HighlightTabs();
  void FillList();
  Routine UpdateContents();

  void Click_CashShop() { SetScreen(StoreType::CashShop, 0); }
  void Click_DiaShop() { SetScreen(StoreType::DiaShop, 0); }
  void Click_Exchanger() { SetScreen(StoreType::Exchanger, 0); }
  void Click_Tab_Dia() { ChooseSideTab(StoreType::CashShop, kDiamondTab); }
  void Click_Tab_Pass() { ChooseSideTab(StoreType::CashShop, kPassTab); }
  void Click_Tab_Package() { ChooseSideTab(StoreType::DiaShop, kPackageTab); }
  void Click_Tab_Gold() { ChooseSideTab(StoreType::DiaShop, kGoldTab); }
  void Click_Tab_Gacha() { ChooseSideTab(StoreType::DiaShop, kGachaTab); }
  void Click_Tab_Item() { ChooseSideTab(StoreType::DiaShop, kItemTab); }
  void Click_Tab_Ordeal() { ChooseSideTab(StoreType::Exchanger, 0); }
  void ChooseSideTab(StoreType store, int tab);
  void Click_Term();

  // ---- Restocking the exchanger (Restock.cpp) ----

  void ShowRestock();
  void Click_Change();
  void FreeChange();
  void DiamondChange();
  void Restock();

  Array<Ref<Label>, Labels::Count> _Label;
  Array<Ref<Object>, Objects::Count> _Obj;
  Ref<Sprite> _Sprite;  // the icon of the balance
  Array<OnOff, kStoreCount> _OnOff;
  Ref<Object> CashNotice;
  Ref<Object> shopkeeper_;
  int _ItemNum = 0;           // the balance shown at the top
  bool isFreeUpdate = false;  // the exchanger's next restock costs nothing
};

}  // namespace tenfold
