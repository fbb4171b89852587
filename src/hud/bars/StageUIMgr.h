#pragma once

#include <glm/vec3.hpp>

#include "core/base/SingleTon.h"
#include "core/types/Store.h"

namespace tenfold {

class Label;

/// The top bar, which only the stage has: who the player is, the live balances, and shortcuts with their alarms.
class StageUIMgr final : public SingleTon<StageUIMgr> {
 public:
  // clang-format off
  enum Objects {
    GoldIconPos, DiamondIconPos, CrystalIconPos, RebirthIconPos, Button_SideMenu, Alarm_SideMenu, Button_Quest,
    Alarm_Quest, Newbee, Button_Resurrection, Button_Inventory, Alarm_Inventory, ObjectCount
  };
  // clang-format on

  void Bind(Binder& layout) override;
  void OnEnable() override;
  void OnStart() override { SetScreen(); }

  void SetScreen();
  void SetNewbeeIcon(bool isActive);
  void SetInventoryAlarm(bool isActive);
  void SetSubMenuAlarm(bool isActive);
  /// Keeps the balances current on real time, for as long as a tutorial has stopped the game clock.
  void SetUpdateContents(bool active);

  void Click_ExpandMenu();
  /// Folds the side menu unless it is still sliding. True if it no longer counts as shown.
  bool HideExpandMenus();
  void Click_Resurrection();

  glm::vec3 GetObjectPosition(Objects objType) const;
  Object& ButtonSideMenu() const { return *objects[Button_SideMenu]; }
  Object& ButtonQuest() const { return *objects[Button_Quest]; }
  Object& ButtonResurrectionTr() const { return *objects[Button_Resurrection]; }

 private:
  enum Labels { NickName, Level, GoldAmount, DiamondAmount, CrystalAmount, RebirthStoneAmount, LabelCount };

  Routine UpdateContents();
  Routine UnscaleUpdateContents();
  void CheckContents();
  void CheckBalance(Labels label, int slot, double& shown);
  static bool HasQuestReward();

  void ShowBalanceInfo(Objects anchor, int item);
  static void OpenStore(StoreType store, int tab);
  void Click_Profile();
  void Click_GoldInfo();
  void Click_DiamondInfo();
  void Click_CrystalInfo();
  void Click_RebirthInfo();
  void Click_AddGold();
  void Click_AddDiamond();
  void Click_AddCrystal();
  void Click_Inventory();
  void Click_Quest();
  void Click_NewBee();

  Array<Ref<Label>, LabelCount> labels;
  Array<Ref<Object>, ObjectCount> objects;
  bool _showExpandMenus = false;
  // What the periodic check last wrote.
  double _goldAmount = 0;
  double _diaAmount = 0;
  double _crystalAmount = 0;
  double _rebirthStoneAmount = 0;
};

}  // namespace tenfold
