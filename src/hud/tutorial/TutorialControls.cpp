/*
 * Builds the Controls through which the tutorial finds a piece of the interface and stands in for
 * a tap on it. Each function only packs up lambdas: the lookup runs when the Control is used, so a
 * Control can be made before its screen exists. PartOf is the base of them all; RowOf supplies
 * rows of a list as owners, and EnterOf adds a card that is larger than the button. A press calls
 * a method of the owner directly.
 */
#include "hud/tutorial/TutorialControls.h"

#include "features/missions/AchieveItem.h"
#include "features/missions/AchieveMgr.h"
#include "features/store/StoreMgr.h"
#include "features/store/StoreNormalItem.h"
#include "heroes/growth/HeroAddItem.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "heroes/growth/HeroLVUPItem.h"
#include "heroes/party/HeroListItem.h"
#include "heroes/party/HeroListMgr.h"
#include "heroes/party/PartyItem.h"
#include "host/runtime/Object.h"
#include "host/ui/Button.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/bars/StageUIMgr.h"
#include "modes/boss/BossUIMgr.h"
#include "modes/challenge/ChallengeMgr.h"
#include "modes/dungeon/DungeonContentMgr.h"
#include "modes/dungeon/DungeonDifficultyMgr.h"
#include "modes/raid/RaidContentMgr.h"
#include "modes/raid/RaidDifficultyMgr.h"
#include "modes/shared/BossBar.h"
#include "modes/tower/TowerInfoMgr.h"
#include "player/attendance/AttendanceMgr.h"
#include "player/rebirth/RebirthMgr.h"
#include "player/rebirth/ResurrectionItem.h"
#include "player/rebirth/ResurrectionMgr.h"
#include "player/temple/TempleSelector.h"
#include "player/temple/TempleSelectorItem.h"
#include "player/temple/TempleText.h"

namespace tenfold::tutorial {
namespace {

using Menu = BottomUIMgr::LeftMenuButton;
using SideMenu = BottomUIMgr::SubMenuButton;

// These overloads bring whatever an accessor returns, be it a reference, a pointer, a component or
// a handle, to a plain Object pointer. A component stands for the object that owns it.
Object* ObjectOf(Object& object) { return &object; }
Object* ObjectOf(Object* object) { return object; }
Object* ObjectOf(Component& component) { return &component.Owner(); }
template <class T>
Object* ObjectOf(const Ref<T>& handle) {
  // An empty handle becomes null, which reads as not found; a filled one is unwrapped and goes to
  // the overload for its content.
  return handle ? ObjectOf(*handle) : nullptr;
}

/// The `part` of the screen or row that `owner` finds, if it finds one. Pressing it calls the owner's `handler`.
template <class Owner, class Part, class Handler = std::nullptr_t>
Control PartOf(Owner owner, Part part, Handler handler = nullptr) {
  // Captures by value, because the lambda outlives this call. The owner is asked afresh on each
  // lookup, so a replaced screen or row is picked up. Through std::invoke the part may be a data
  // member, a method or a lambda.
  Control control{[=] { return owner() ? ObjectOf(std::invoke(part, *owner())) : nullptr; }};
  // Without a handler, press stays unset and the Control can only be pointed at. The press does
  // not test the owner for null, so it may be called only while the lookup succeeds.
  if constexpr (!std::is_null_pointer_v<Handler>) control.press = [=] { std::invoke(handler, *owner()); };
  return control;
}

/// The same, for the button of a row: the button alone is lifted.
template <class Row, class Part, class Handler>
Control ButtonOf(Row row, Part button, Handler handler) {
  return PartOf(row, button, handler);
}

/// Finds a row of a screen's list.
template <class Screen, class Row>
auto RowOf(Row (Screen::*rowAt)(int) const, int position) {
  // Fetches the row anew on every call, so a rebuilt list does no harm. The screen itself is
  // dereferenced without a test and must exist by then; only a missing row is reported as null.
  return [=] { return std::invoke(rowAt, *Screen::Instance(), position); };
}

// For owners that are themselves the target: the part is the owner's entire object.
constexpr auto kWhole = &Component::Owner;

// The lambda spells out Object& as its result because a deduced return type would drop the
// reference and try to return a copy.
Control MenuButton(Menu button, void (BottomUIMgr::*handler)()) {
  return PartOf(
      BottomUIMgr::Instance, [=](auto& bar) -> Object& { return bar.GetLeftButtomMenuButton(button); }, handler);
}

Control SideMenuEntry(SideMenu entry, void (BottomUIMgr::*handler)()) {
  return PartOf(
      BottomUIMgr::Instance, [=](auto& bar) -> Object& { return bar.GetSubMenuButton(entry); }, handler);
}

}  // namespace

// ---- The bars ----

Control SideMenuButton() {
  // The press runs Click_ExpandMenu, which ignores it if the menu is sliding and not counted as
  // shown.
  return PartOf(StageUIMgr::Instance, &StageUIMgr::ButtonSideMenu, &StageUIMgr::Click_ExpandMenu);
}
Control CalendarEntry() { return SideMenuEntry(SideMenu::Attendance, &BottomUIMgr::Click_Attendance); }
Control GoalsEntry() { return SideMenuEntry(SideMenu::Achievement, &BottomUIMgr::Click_Achievement); }

Control RebirthSkillsButton() {
  return PartOf(StageUIMgr::Instance, &StageUIMgr::ButtonResurrectionTr, &StageUIMgr::Click_Resurrection);
}

Control FirstPortrait() {
  return PartOf(BottomUIMgr::Instance, &BottomUIMgr::FirstHeroButton, &BottomUIMgr::Click_Face);
}

Control HeroesButton() { return MenuButton(Menu::Hero, &BottomUIMgr::Click_Hero); }
Control TempleButton() { return MenuButton(Menu::Temple, &BottomUIMgr::Click_Temple); }
Control ChallengeButton() { return MenuButton(Menu::Challenge, &BottomUIMgr::Click_Challenge); }
// Unlike the other three menu buttons, this one goes to a handler made for the tutorial.
Control StoreButton() { return MenuButton(Menu::Store, &BottomUIMgr::Click_TutorialGachaStore); }
Control BossButton() { return PartOf(BottomUIMgr::Instance, &BottomUIMgr::BossButton, &BottomUIMgr::Click_Boss); }

Control RebirthButton() {
  return PartOf(BottomUIMgr::Instance, &BottomUIMgr::RebirthButton, &BottomUIMgr::Click_Rebirth);
}

// ---- The growth screen ----

Control FairyCard() { return PartOf(HeroAndFairyMgr::Instance, &HeroAndFairyMgr::GetFairyInfoTr); }

Control FreeFairyLevelUp() {
  return PartOf(HeroAndFairyMgr::Instance, &HeroAndFairyMgr::GetFairyLvUpButtonTr,
                &HeroAndFairyMgr::Tutorial_Click_FairyLvUp);
}

Control PartyTotals() { return PartOf(HeroAndFairyMgr::Instance, &HeroAndFairyMgr::GetPartyInfoTr); }

Control AddHeroButton(int slot) {
  // The slot is captured by value and used as an index on every lookup, without a range check.
  const auto row = [slot] { return HeroAndFairyMgr::Instance()->_HeroAddItems[slot]; };
  return ButtonOf(row, &HeroAddItem::_Button, &HeroAddItem::Click_Add);
}

Control HeroLevelUp(int slot) {
  const auto row = [slot] { return HeroAndFairyMgr::Instance()->_HeroLvUpItems[slot]; };
  return ButtonOf(row, &HeroLVUPItem::_LvUpButton, &HeroLVUPItem::Click_LvUp);
}

Control TimesTenButton() {
  return PartOf(HeroAndFairyMgr::Instance, &HeroAndFairyMgr::Get10LvUpTr, &HeroAndFairyMgr::Tutorial_Click_Up);
}

// ---- The party editor ----

Control PartySlot(int slot) {
  // The slot as a whole is what the player taps, so the target is its entire object and not a
  // button within it.
  return PartOf([slot] { return HeroListMgr::Instance()->_PartyItem[slot]; }, kWhole, &PartyItem::OnClick);
}

Control RosterCell(int position) {
  const auto button = [](HeroListItem& cell) { return cell._Obj[HeroListItem::ChangeButton]; };
  return ButtonOf(RowOf(&HeroListMgr::GetHeroListItem, position), button, &HeroListItem::Click_Change);
}

Control ConfirmButton() { return PartOf(HeroListMgr::Instance, &HeroListMgr::_ButtonOK, &HeroListMgr::Click_OK); }

// ---- Other screens ----

Control TodaysReward() { return PartOf(AttendanceMgr::Instance, &AttendanceMgr::_Texture); }
Control BossHpBar() { return PartOf(BossUIMgr::Instance, &BossUIMgr::bossHp); }

Control FreeSummon(int position, bool fixedHero) {
  const auto row = [position] {
    // The cast is not checked at run time and relies on the Normal list holding only
    // StoreNormalItem rows. A null item stays null through it and so counts as not found.
    return static_cast<StoreNormalItem*>(StoreMgr::Instance()->_DynamicScroll[StoreMgr::Normal]->GetItem(position));
  };
  // The lambda carries fixedHero along, since a press passes nothing but the row.
  return ButtonOf(row, &StoreNormalItem::_Button, [=](StoreNormalItem& offer) { offer.Tutorial_Gacha(fixedHero); });
}

Control TempleSpeech() { return PartOf(TempleText::Instance, &TempleText::_Obj); }

Control FirstGod() {
  // Points at the first entry only and has no press of its own.
  return PartOf(TempleSelector::Instance, [](TempleSelector& gods) { return gods._TempleSelectorItem[0]; });
}

Control FreeRebirth() { return PartOf(RebirthMgr::Instance, &RebirthMgr::_Button, &RebirthMgr::Free_RebirthBonus); }

Control RebirthSkill(int position) {
  // A row has several buttons in an array; the one at index One is the target, and Click_Purchase
  // is called on the row.
  const auto button = [](ResurrectionItem& skill) { return skill._Button[ResurrectionItem::One]; };
  return ButtonOf(RowOf(&ResurrectionMgr::GetResurrectionItem, position), button, &ResurrectionItem::Click_Purchase);
}

Control PremiumTab() {
  return PartOf(ResurrectionMgr::Instance, &ResurrectionMgr::GetPremiumTabTr, &ResurrectionMgr::Tab_Premium);
}

Control JourneyGoalsTab() {
  return PartOf(AchieveMgr::Instance, &AchieveMgr::GetNormalAchieveTabTr, &AchieveMgr::Tab_Normal);
}

Control GoalClaim(int position) {
  return ButtonOf(RowOf(&AchieveMgr::GetAchieveItem, position), &AchieveItem::_Button, &AchieveItem::Click_Reward);
}

// ---- The challenges ----

Control ChallengeEntry(ChallengeType type) {
  // Indexed by the type's value, so the order must follow ChallengeType: value 1 picks Click_Raid.
  // A fourth type would need an entry here. The handler is picked when the Control is built, the
  // menu entry only when it is looked up.
  constexpr Array<void (ChallengeMgr::*)(), 3> kHandlers{
      {&ChallengeMgr::Click_Dungeon, &ChallengeMgr::Click_Raid, &ChallengeMgr::Click_Tower}};
  return PartOf(
      ChallengeMgr::Instance, [=](auto& menu) -> Object& { return menu.ChallengeItem(type); }, kHandlers[type]);
}

namespace {

// A mode's rows are lifted whole, and the hand points at the row's own Enter button, which a tap there stands for.
template <class Row, class Handler>
Control EnterOf(Row row, Handler handler) {
  // The button is found by its name in the layout, so each row used here needs an object called
  // Enter. Taking a Component lets one lambda serve every kind of row.
  Control control = PartOf(
      row, [](Component& item) { return item.Owner().FindNamed("Enter"); }, handler);
  // Gives the entire row, where the lookup above gives only the button. The row is not tested for
  // null, so it must exist when this is called.
  control.findCard = [=] { return ObjectOf(*row()); };
  return control;
}

}  // namespace

Control DungeonDoor(int position) {
  return EnterOf(RowOf(&DungeonContentMgr::GetDungeonContentItem, position), &DungeonContentItem::Tutorial_Enter);
}

Control DungeonDifficulty(int position) {
  // DungeonEnter takes an argument while a press supplies only the row, so the lambda fills it in.
  // RaidDifficulty and TowerStartFloor do the same.
  const auto enter = [](DungeonDifficultyItem& row) { row.DungeonEnter(true); };
  return EnterOf(RowOf(&DungeonDifficultyMgr::GetDungeonDifficultyItem, position), enter);
}

Control RaidKind(int position) {
  return EnterOf(RowOf(&RaidContentMgr::GetRaidContentItem, position), &RaidContentItem::Click_Enter);
}

Control RaidDifficulty(int position) {
  const auto enter = [](RaidDifficultyItem& row) { row.RaidEnter(true); };
  return EnterOf(RowOf(&RaidDifficultyMgr::GetRaidDifficultyItem, position), enter);
}

Control TowerPartyButton() {
  return PartOf(TowerInfoMgr::Instance, &TowerInfoMgr::GetRegisterButtonTr, &TowerInfoMgr::Click_Register);
}

Control TowerEnterButton() {
  return PartOf(TowerInfoMgr::Instance, &TowerInfoMgr::GetEnterButtonTr, &TowerInfoMgr::Click_Enter);
}

Control TowerStartFloor(int position) {
  const auto enter = [](TowerDifficultyItem& row) { row.TowerEnter(true); };
  // Goes through ButtonOf and not EnterOf, so no separate card is set and the row's own _Button is
  // the target.
  return ButtonOf(RowOf(&TowerInfoMgr::GetTowerDifficultyItem, position), &TowerDifficultyItem::_Button, enter);
}

}  // namespace tenfold::tutorial
