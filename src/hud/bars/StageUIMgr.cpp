/*
 * Keeps the stage's top bar in step with the player's state and turns taps on it into tool tips,
 * store tabs and other screens. SetScreen fills the bar once at the start; from then on a routine
 * compares the four balances with what it last wrote and rewrites only the labels that differ, and
 * it also refreshes the quest alarm. SetUpdateContents can run a second such routine on real time.
 * The flag for the side menu is kept here, while BottomUIMgr does the sliding and is asked whether
 * it is still moving.
 */
#include "hud/bars/StageUIMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "features/missions/QuestMgr.h"
#include "features/store/StoreMgr.h"
#include "heroes/inventory/InventoryMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/profile/ProfileMgr.h"
#include "player/rebirth/ResurrectionMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<StageUIMgr> kStageUIMgr("StageUIMgr");

constexpr float kCheckSeconds = 0.2f;
constexpr int kGoldTab = 1;

// SetScreen and the periodic check both take their text from here, so a label keeps the same
// notation whichever of them wrote it. Gold goes through SystemMgr's own notation, the rest
// through the n0 number format.
std::string BalanceText(int slot) {
  const double amount = PlayerMgr::Instance()->GetResource(slot);
  return slot == PaymentType::Gold ? SystemMgr::GetDoubleString(amount, false) : Format("{0:n0}", amount);
}

// How every shortcut to another screen begins.
void LeaveTheBars() {
  PlayClick();
  BottomUIMgr::Instance()->Click_Close();
}

}  // namespace

void StageUIMgr::Bind(Binder& layout) {
  layout.Field("labels", labels);
  layout.Field("objects", objects);
  layout.Handler("Click_Profile", &StageUIMgr::Click_Profile);
  layout.Handler("Click_GoldInfo", &StageUIMgr::Click_GoldInfo);
  layout.Handler("Click_DiamondInfo", &StageUIMgr::Click_DiamondInfo);
  layout.Handler("Click_CrystalInfo", &StageUIMgr::Click_CrystalInfo);
  layout.Handler("Click_RebirthInfo", &StageUIMgr::Click_RebirthInfo);
  layout.Handler("Click_AddGold", &StageUIMgr::Click_AddGold);
  layout.Handler("Click_AddDiamond", &StageUIMgr::Click_AddDiamond);
  layout.Handler("Click_AddCrystal", &StageUIMgr::Click_AddCrystal);
  layout.Handler("Click_Resurrection", &StageUIMgr::Click_Resurrection);
  layout.Handler("Click_Inventory", &StageUIMgr::Click_Inventory);
  layout.Handler("Click_ExpandMenu", &StageUIMgr::Click_ExpandMenu);
  layout.Handler("Click_Quest", &StageUIMgr::Click_Quest);
  layout.Handler("Click_NewBee", &StageUIMgr::Click_NewBee);
}

// Restarted by name, so that enabling the bar again does not leave two checking loops running.
void StageUIMgr::OnEnable() { RestartRoutine("UpdateContents", UpdateContents()); }

void StageUIMgr::SetScreen() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  labels[NickName]->SetText(player._Name);
  // The stored level counts from zero: 0 is shown as 1.
  labels[Level]->SetText(ToText(player.GetLv() + 1));
  labels[GoldAmount]->SetText(BalanceText(PaymentType::Gold));
  labels[DiamondAmount]->SetText(BalanceText(PaymentType::Diamond));
  labels[CrystalAmount]->SetText(BalanceText(PaymentType::Crystal));
  labels[RebirthStoneAmount]->SetText(BalanceText(PaymentType::RebirthStone));
  SetNewbeeIcon(CSVMgr::Instance()->IsNewBee(player.GetStageFull() + 1, player.GetResurrection()));
  // Reads the flag and clears it in one step, so one new item raises the alarm once. When the flag
  // is false the alarm is left as it is, not switched off.
  if (std::exchange(InventoryMgr::Instance()->_New, false)) SetInventoryAlarm(true);
}

void StageUIMgr::SetNewbeeIcon(bool isActive) { objects[Newbee]->SetShown(isActive); }

void StageUIMgr::SetInventoryAlarm(bool isActive) { objects[Alarm_Inventory]->SetShown(isActive); }

void StageUIMgr::SetSubMenuAlarm(bool isActive) { objects[Alarm_SideMenu]->SetShown(isActive); }

glm::vec3 StageUIMgr::GetObjectPosition(Objects objType) const { return objects[objType]->WorldPosition(); }

// ---- The periodic check ----

void StageUIMgr::SetUpdateContents(bool active) {
  // Stopped in either case, so that two calls with true still leave a single loop.
  StopRoutine("UnscaleUpdateContents");
  if (active) StartRoutine("UnscaleUpdateContents", UnscaleUpdateContents());
}

// Checks before its first wait, so the bar is brought up to date as soon as the loop starts. The
// wait is on the game clock and does not end while that clock stands still.
Routine StageUIMgr::UpdateContents() {
  for (;;) {
    CheckContents();
    co_await GameSeconds(kCheckSeconds);
  }
}

// Runs beside UpdateContents, not instead of it. If both are active, whichever comes second finds
// the balances unchanged and writes no label.
Routine StageUIMgr::UnscaleUpdateContents() {
  for (;;) {
    co_await RealSeconds(kCheckSeconds);
    CheckContents();
  }
}

// Each call ties together a label, the resource it shows and the field that remembers its last
// amount; the three must belong to the same balance.
void StageUIMgr::CheckContents() {
  CheckBalance(GoldAmount, PaymentType::Gold, _goldAmount);
  CheckBalance(DiamondAmount, PaymentType::Diamond, _diaAmount);
  CheckBalance(CrystalAmount, PaymentType::Crystal, _crystalAmount);
  CheckBalance(RebirthStoneAmount, PaymentType::RebirthStone, _rebirthStoneAmount);
  objects[Alarm_Quest]->SetShown(HasQuestReward());
}

// With 500 in shown and 650 in the player's state, exchange stores 650 and returns 500, so the
// label is written; the next pass compares 650 with 650 and skips the formatting. The fields start
// at 0, so a balance that is zero from the start gets its text from SetScreen alone.
void StageUIMgr::CheckBalance(Labels label, int slot, double& shown) {
  const double amount = PlayerMgr::Instance()->GetResource(slot);
  if (std::exchange(shown, amount) != amount) labels[label]->SetText(BalanceText(slot));
}

bool StageUIMgr::HasQuestReward() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const PlayerMgr& player = *PlayerMgr::Instance();
  const int quest = player.GetQuest();
  // The quest number is an index: with 50 quests, 49 is the last and 50 means that none is left.
  // This has to come before the sheet is asked about the quest.
  if (quest >= sheets.GetQuestCnt()) return false;
  const int type = sheets.GetQuestAchieveType(quest);
  const double progress = ShownGoalValue(type, player.GetAchievementValue(AchieveType::Normal, type));
  // Reaching the goal exactly is enough.
  return progress >= sheets.GetQuestAchieveValue(quest);
}

// ---- The side menu ----

void StageUIMgr::Click_ExpandMenu() {
  BottomUIMgr& bar = *BottomUIMgr::Instance();
  // A tap is dropped while the menu is sliding and not counted as shown. Once it counts as shown,
  // a further tap passes even in mid-slide and asks for the open position again.
  if (!_showExpandMenus && bar.MovingExpandMenus()) return;
  _showExpandMenus = true;
  bar.SetTweenSideMenu(true);
}

bool StageUIMgr::HideExpandMenus() {
  BottomUIMgr& bar = *BottomUIMgr::Instance();
  // During a slide nothing changes, so an open menu yields false and the caller has to ask again
  // later. At rest the flag is cleared first, and the result is true.
  if (!bar.MovingExpandMenus()) {
    _showExpandMenus = false;
    bar.SetTweenSideMenu(false);
  }
  return !_showExpandMenus;
}

// ---- Tool tips and shortcuts ----

void StageUIMgr::ShowBalanceInfo(Objects anchor, int item) {
  PlayClick();
  ToolTipMgr::Instance()->Show(GetObjectPosition(anchor), ItemType::Goods, item);
}

void StageUIMgr::Click_GoldInfo() { ShowBalanceInfo(GoldIconPos, PaymentType::Gold); }

// The tip is looked up under FreeCash, while the amount on the bar is read from the Diamond slot.
void StageUIMgr::Click_DiamondInfo() { ShowBalanceInfo(DiamondIconPos, PaymentType::FreeCash); }

void StageUIMgr::Click_CrystalInfo() { ShowBalanceInfo(CrystalIconPos, PaymentType::Crystal); }

void StageUIMgr::Click_RebirthInfo() { ShowBalanceInfo(RebirthIconPos, PaymentType::RebirthStone); }

void StageUIMgr::Click_NewBee() {
  constexpr int kNewcomerTitleText = 2538;
  constexpr int kNewcomerInfoText = 2539;
  // This tip is made from two text ids and not from a goods item, so it does not go through
  // ShowBalanceInfo.
  ToolTipMgr::Instance()->ShowLanguage(GetObjectPosition(Newbee), kNewcomerTitleText, kNewcomerInfoText);
}

void StageUIMgr::OpenStore(StoreType store, int tab) {
  LeaveTheBars();
  StoreMgr::Instance()->Show(store, tab);
}

void StageUIMgr::Click_AddGold() { OpenStore(StoreType::DiaShop, kGoldTab); }

void StageUIMgr::Click_AddDiamond() { OpenStore(StoreType::CashShop, 0); }

void StageUIMgr::Click_AddCrystal() { OpenStore(StoreType::Exchanger, 0); }

void StageUIMgr::Click_Profile() {
  LeaveTheBars();
  ProfileMgr::Instance()->Show();
}

void StageUIMgr::Click_Resurrection() {
  LeaveTheBars();
  ResurrectionMgr::Instance()->Show();
}

void StageUIMgr::Click_Inventory() {
  LeaveTheBars();
  InventoryMgr::Instance()->Show();
}

// Does not go through LeaveTheBars, so neither the click sound nor the closing of the bottom bar
// is started here.
void StageUIMgr::Click_Quest() { QuestMgr::Instance()->Show(); }

}  // namespace tenfold
