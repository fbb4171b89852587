/*
 * Runs one hero's row on the growth screen: it shows the hero, prices the next step of levels and
 * buys them. SetItem assigns the hero and redraws the row, which also starts a routine that keeps
 * the button in step with the player's gold. A purchase redraws the whole growth screen, and that
 * comes back here through SetItem with the new level.
 */
#include "heroes/growth/HeroLVUPItem.h"

#include <cmath>

#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/widgets/HeroCard.h"
#include "heroes/detail/HeroInfoMgr.h"
#include "heroes/detail/HeroLooks.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroLVUPItem> kHeroLVUPItem("HeroLVUPItem");

constexpr int kLevelUpText = 116;

}  // namespace

void HeroLVUPItem::Bind(Binder& layout) {
  layout.Field("_Visible", _Visible);
  layout.Field("_Label", _Label);
  layout.Field("name", name_);
  layout.Field("_LvUpButton", _LvUpButton);
  layout.Field("card", card_);
  layout.Handler("Click_Portrait", &HeroLVUPItem::Click_Portrait);
  layout.Handler("Click_LvUp", &HeroLVUPItem::Click_LvUp);
}

void HeroLVUPItem::SetItem(int slot, int hero) {
  _SlotNum = slot;
  _HeroIDX = hero;
  _Visible->SetShown(hero >= 0);
  // An empty slot skips the redraw, since the lookups in SetScreen need a real hero number.
  if (hero >= 0) SetScreen();
}

void HeroLVUPItem::SetScreen() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  // Kept as the base for StepPrice, so the price on the label, the button check and the payment
  // all start from the same level.
  _HeroLv = PlayerMgr::Instance()->GetHeroLv(_HeroIDX);
  card_->ShowOwned(_HeroIDX);
  name_->SetText(sheets.GetHeroName(_HeroIDX));
  _Label[Race]->SetText(RaceName(sheets.GetRace(_HeroIDX)));
  _Label[Class]->SetText(ClassName(sheets.GetType(_HeroIDX)));
  _Label[Caption]->SetText(TextOf(kLevelUpText));
  _Label[Level]->SetText(Format("Lv. {0}", _HeroLv + 1));
  _Label[Price]->SetText(SystemMgr::GetDoubleString(StepPrice(), false));
  RestartRoutine("UpdateContents", UpdateContents());
}

Routine HeroLVUPItem::UpdateContents() {
  constexpr double kCheckSeconds = 0.5;
  // Hiding the row does not stop the routine. It ends by itself at the next check, once SetItem
  // has stored a negative hero.
  while (_HeroIDX >= 0) {
    _LvUpButton->SetUsable(StepPrice() <= PlayerMgr::Instance()->GetResource(PaymentType::Gold));
    co_await GameSeconds(kCheckSeconds);
  }
}

// Each level costs a fixed ratio more than the one before, so several make a geometric sum.
double HeroLVUPItem::GetLvUpPrice(int hero, int level, int levels) {
  constexpr AbilityType kDiscount = AbilityType::ReduceHeroLvUpCostRate;
  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  // The sheet gives the increase in thousandths: 100 makes each level cost 1.1 times the one
  // before.
  const double ratio = 1 + sheets.GetCostPer(hero) / 1000.0;
  // The player's and the fairy's discounts are also in thousandths, and are added together before
  // they are taken off.
  const float share = (1000 - (player.GetPlayerSkillBuff(kDiscount) + player.GetFairySkillBuff(kDiscount))) / 1000;
  // With a ratio of 1.1, three levels cost (1 - 1.331) / (1 - 1.1) = 3.31 times the first. At a
  // ratio of exactly 1 the formula would divide zero by zero, so the plain number of levels stands
  // in.
  const double multiple = ratio == 1 ? levels : (1 - std::pow(ratio, levels)) / (1 - ratio);
  // Rounds once, on the sum, so ten single purchases may differ slightly from one purchase of ten.
  return RoundHalfEven(multiple * (std::pow(ratio, level) * sheets.GetCost(hero) * share));
}

double HeroLVUPItem::StepPrice() const { return GetLvUpPrice(_HeroIDX, _HeroLv, PrefsMgr::Instance()->GetUp()); }

void HeroLVUPItem::Click_Portrait() {
  PlayClick();
  if (_HeroIDX >= 0) HeroInfoMgr::Instance()->Show(_HeroIDX);
}

void HeroLVUPItem::Click_LvUp() {
  PlayClick();
  PlayerMgr& player = *PlayerMgr::Instance();
  if (_HeroIDX < 0 || !player.UseResource(PaymentType::Gold, StepPrice())) return;

  const int levels = PrefsMgr::Instance()->GetUp();
  // Passes the number of levels bought, not the level reached.
  player.SetHeroLv(_HeroIDX, levels);
  HeroAndFairyMgr::Instance()->SetScreen();
  // There may be no battle field, or no fighter in this slot. If there is one, its status is set
  // after the level is stored, so that it can take the new level into account.
  const Ref<HeroMgr> fighter = UnitMgr::Instance() ? UnitMgr::Instance()->GetHeroMgr(_SlotNum) : nullptr;
  if (fighter && fighter->_TableNum >= 0) fighter->SetStatus();
  player.AddGoalProgress(GoalType::HeroLevelsBought, levels);
}

}  // namespace tenfold
