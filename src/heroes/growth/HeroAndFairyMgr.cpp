/*
 * Draws the growth screen and handles its purchases. SetScreen rebuilds everything from the
 * player's state: the party rows and totals, the fairy, the step buttons, and last the two work
 * routines. Clicks that change the step or the fairy's level end in SetScreen, so prices and
 * levels on view stay in line with what is stored. The step, the number of levels bought per
 * click, lives in PrefsMgr, where the party rows read it too.
 */
#include "heroes/growth/HeroAndFairyMgr.h"

#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/growth/FairyAlbumMgr.h"
#include "heroes/growth/HeroAddItem.h"
#include "heroes/growth/HeroLVUPItem.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroAndFairyMgr> kHeroAndFairyMgr("HeroAndFairyMgr");

constexpr int kMaxText = 8;
constexpr int kWagesText = 30;
constexpr int kTitleText = 2548;
constexpr int kInfoText = 2549;
constexpr int kFairyText = 84;
constexpr int kLevelUpText = 116;
constexpr int kPartyInfoText = 518;
constexpr int kAttackText = 544;  // defence and HP follow

int Step() { return PrefsMgr::Instance()->GetUp(); }

std::string Amount(double amount) { return SystemMgr::GetDoubleString(amount, false); }

}  // namespace

void HeroAndFairyMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_HeroLvUpItems", _HeroLvUpItems);
  layout.Field("_HeroAddItems", _HeroAddItems);
  layout.Field("_Labels", _Labels);
  layout.Field("_Transform", _Transform);
  layout.Field("_FairyPortrait", _FairyPortrait);
  layout.Field("_FairyWorkGage", _FairyWorkGage);
  layout.Field("_LvUpValueButton", _LvUpValueButton);
  layout.Field("_FairyLvUpButton", _FairyLvUpButton);
  layout.Handler("Click_LevelUp_1", &HeroAndFairyMgr::Click_LevelUp_1);
  layout.Handler("Click_LevelUp_10", &HeroAndFairyMgr::Click_LevelUp_10);
  layout.Handler("Click_LevelUp_100", &HeroAndFairyMgr::Click_LevelUp_100);
  layout.Handler("Click_FairyLvUp", &HeroAndFairyMgr::Click_FairyLvUp);
  layout.Handler("Click_FairyAlbum", &HeroAndFairyMgr::Click_FairyAlbum);
}

void HeroAndFairyMgr::Show() {
  // Open has to come first, because SetScreen returns at once while isOpen is false.
  Open();
  BottomUIMgr::Instance()->CurUICloseAction.Add({this, &HeroAndFairyMgr::Close});
  SetScreen();
}

void HeroAndFairyMgr::SetScreen() {
  if (!isOpen) return;
  ShowParty();
  ShowFairy();
  ShowStep();
  // Restarting begins both loops afresh, so the fairy's level button is checked again without
  // waiting out the rest of its one-second pause.
  StartWork();
}

void HeroAndFairyMgr::ShowParty() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  // The totals are members that the loop adds to, so without this reset each redraw would add the
  // party on top of the last result.
  _TotalATK = _TotalDEF = _TotalHP = 0;
  for (int slot = 0; slot < kPartySize; ++slot) {
    const int hero = player.GetHeroSlot(slot);
    // Both items of a slot get the same hero and split the work: the level row shows for 0 and
    // above, the add button for a negative number. An empty slot then adds nothing to the totals.
    _HeroLvUpItems[slot]->SetItem(slot, hero);
    _HeroAddItems[slot]->SetItem(slot, hero);
    if (hero < 0) continue;
    const int level = player.GetHeroLv(hero);
    _TotalATK += sheets.GetTotalATK(hero, level);
    _TotalDEF += sheets.GetTotalDEF(hero, level);
    _TotalHP += sheets.GetTotalHP(hero, level);
  }
  _Labels[Party_Info]->SetText(TextOf(kPartyInfoText));
  _Labels[Party_Attack]->SetText(TextOf(kAttackText));
  _Labels[Party_Defence]->SetText(TextOf(kAttackText + 1));
  _Labels[Party_HP]->SetText(TextOf(kAttackText + 2));
  _Labels[Party_Attack_Value]->SetText(Amount(_TotalATK));
  _Labels[Party_Defence_Value]->SetText(Amount(_TotalDEF));
  _Labels[Party_HP_Value]->SetText(Amount(_TotalHP));
}

void HeroAndFairyMgr::ShowFairy() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  _FairyPortrait->SetTexture(ResourceMgr::Instance()->GetTexture("fairyS", player.GetFairy()));
  _Labels[Title]->SetText(TextOf(kTitleText));
  _Labels[Info]->SetText(TextOf(kInfoText));
  _Labels[Fairy]->SetText(TextOf(kFairyText));
  _Labels[Fairy_Name]->SetText(CSVMgr::Instance()->GetFairyName(player.GetFairy()));
  _Labels[Fairy_WorkGold]->SetText(Format(TextOf(kWagesText), player.GetFairyTime(), Amount(player.GetFairyReward())));
  // Levels are stored from 0 and shown from 1, so a stored 9 reads "Lv. 10".
  _Labels[Fairy_Level]->SetText(Format("Lv. {0}", player.GetFairyLv() + 1));
  // The price covers the whole step, not one level, and comes from the same call that
  // Click_FairyLvUp pays with.
  _Labels[Fairy_LevelUpCost]->SetText(player.GetFairyIsMaxLv() ? TextOf(kMaxText)
                                                               : Amount(player.GetFairyLvUpCost(Step())));
  _Labels[Fairy_LevelUp]->SetText(TextOf(kLevelUpText));
}

void HeroAndFairyMgr::ShowStep() {
  constexpr const char* _On_Button_LvUp_Value = "BTN_01_Nor";
  constexpr const char* _Off_Button_LvUp_Value = "BTN_01_OnClick";
  using enum LvUpValueButtons;
  // A step other than 1 or 10 lights the third button. All buttons are switched off first, so
  // exactly one ends up lit.
  const LvUpValueButtons selected = Step() == 1 ? LvUp1 : Step() == 10 ? LvUp10 : LvUp100;
  for (const Ref<Button>& button : _LvUpValueButton) button->SetSprite(_Off_Button_LvUp_Value);
  _LvUpValueButton[selected]->SetSprite(_On_Button_LvUp_Value);
}

// The step is saved before the redraw, because the hero rows and the fairy's price both read it
// back from PrefsMgr.
void HeroAndFairyMgr::SetUpNum(int upNum) {
  PlayClick();
  PrefsMgr::Instance()->SetUp(upNum);
  SetScreen();
}

// Goes back to single levels without a redraw; an open screen shows the old step until the next
// SetScreen.
void HeroAndFairyMgr::ResetUp() { PrefsMgr::Instance()->SetUp(1); }

void HeroAndFairyMgr::Click_FairyLvUp() {
  PlayClick();
  PlayerMgr& player = *PlayerMgr::Instance();
  // UseResource both takes the gold and reports whether it could, so the level rises only after a
  // successful payment.
  if (player.UseResource(PaymentType::Gold, player.GetFairyLvUpCost(Step()))) RaiseFairy();
}

void HeroAndFairyMgr::Tutorial_Click_FairyLvUp() {
  // UpdateContents_Fairy sets this state, and it asks for enough gold and a level below the
  // maximum. The tutorial's press therefore needs the gold at hand, although none is taken.
  if (!_FairyLvUpButton->IsUsable()) return;
  PlayClick();
  RaiseFairy();
}

void HeroAndFairyMgr::RaiseFairy() {
  PlayerMgr::Instance()->AddFairyLv(Step());
  SetScreen();
}

void HeroAndFairyMgr::Click_FairyAlbum() {
  PlayClick();
  FairyAlbumMgr::Instance()->Show();
}

Ref<Object> HeroAndFairyMgr::GetFairyLvUpButtonTr() const { return &_FairyLvUpButton->Owner(); }

}  // namespace tenfold
