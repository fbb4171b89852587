#include "heroes/growth/HeroAndFairyMgr.h"

#include "battle/stage/StageMgr.h"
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
#include "host/ui/Tween.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroAndFairyMgr> kHeroAndFairyMgr("HeroAndFairyMgr");

constexpr int kMaxText = 8;
constexpr int kWagesText = 30;

int Step() { return PrefsMgr::Instance()->GetUp(); }

std::string Amount(double amount) { return SystemMgr::GetDoubleString(amount, false); }

std::string Countdown(int seconds) {
  const int hours = seconds / 3600 % 24;
  const int minutes = seconds / 60 % 60;
  if (hours > 0) return Format("{0:00}:{1:00}", hours, minutes);
  if (minutes > 0) return Format("{0:00}:{1:00}", minutes, seconds % 60);
  return Format("0:{0:00}", seconds % 60);
}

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
  layout.Field("fairyBounce", fairyBounce_);
  layout.Handler("Click_LevelUp_1", &HeroAndFairyMgr::Click_LevelUp_1);
  layout.Handler("Click_LevelUp_10", &HeroAndFairyMgr::Click_LevelUp_10);
  layout.Handler("Click_LevelUp_100", &HeroAndFairyMgr::Click_LevelUp_100);
  layout.Handler("Click_FairyLvUp", &HeroAndFairyMgr::Click_FairyLvUp);
  layout.Handler("Click_FairyAlbum", &HeroAndFairyMgr::Click_FairyAlbum);
}

// ---- The screen ----

void HeroAndFairyMgr::Show() {
  Open();
  BottomUIMgr::Instance()->CurUICloseAction.Add({this, &HeroAndFairyMgr::Close});
  SetScreen();
}

void HeroAndFairyMgr::SetScreen() {
  if (!isOpen) return;
  ShowParty();
  ShowFairy();
  ShowStep();
  StartWork();
}

void HeroAndFairyMgr::ShowParty() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  double attack = 0, defence = 0, hp = 0;
  for (int slot = 0; slot < kPartySize; ++slot) {
    const int hero = player.GetHeroSlot(slot);
    _HeroLvUpItems[slot]->SetItem(slot, hero);
    _HeroAddItems[slot]->SetItem(slot, hero);
    if (hero < 0) continue;
    const int level = player.GetHeroLv(hero);
    attack += sheets.GetTotalATK(hero, level);
    defence += sheets.GetTotalDEF(hero, level);
    hp += sheets.GetTotalHP(hero, level);
  }
  _Labels[Party_Attack_Value]->SetText(Amount(attack));
  _Labels[Party_Defence_Value]->SetText(Amount(defence));
  _Labels[Party_HP_Value]->SetText(Amount(hp));
}

void HeroAndFairyMgr::ShowFairy() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  _FairyPortrait->SetTexture(ResourceMgr::Instance()->GetTexture("fairyS", player.GetFairy()));
  _Labels[Fairy_Name]->SetText(CSVMgr::Instance()->GetFairyName(player.GetFairy()));
  _Labels[Fairy_WorkGold]->SetText(Format(TextOf(kWagesText), player.GetFairyTime(), Amount(player.GetFairyReward())));
  _Labels[Fairy_Level]->SetText(Format("Lv. {0}", player.GetFairyLv() + 1));
  _Labels[Fairy_LevelUpCost]->SetText(player.GetFairyIsMaxLv() ? TextOf(kMaxText)
                                                               : Amount(player.GetFairyLvUpCost(Step())));
}

void HeroAndFairyMgr::ShowStep() {
  const int selected = Step() == 1 ? 0 : Step() == 10 ? 1 : 2;
  for (int i = 0; i < _LvUpValueButton.Count(); ++i) {
    _LvUpValueButton[i]->SetSprite(i == selected ? "BTN_01_Nor" : "BTN_01_OnClick");
  }
}

void HeroAndFairyMgr::SetUpNum(int upNum) {
  PlayClick();
  PrefsMgr::Instance()->SetUp(upNum);
  SetScreen();
}

void HeroAndFairyMgr::ResetUp() { PrefsMgr::Instance()->SetUp(1); }

void HeroAndFairyMgr::Click_FairyLvUp() {
  PlayClick();
  PlayerMgr& player = *PlayerMgr::Instance();
  if (player.UseResource(PaymentType::Gold, player.GetFairyLvUpCost(Step()))) RaiseFairy();
}

void HeroAndFairyMgr::Tutorial_Click_FairyLvUp() {
  if (!_FairyLvUpButton->IsUsable()) return;
  PlayClick();
  RaiseFairy();
}

void HeroAndFairyMgr::RaiseFairy() {
  PlayerMgr::Instance()->AddFairyLv(Step());
  fairyBounce_->Restart();
  SetScreen();
}

void HeroAndFairyMgr::Click_FairyAlbum() {
  PlayClick();
  FairyAlbumMgr::Instance()->Show();
}

Ref<Object> HeroAndFairyMgr::GetFairyLvUpButtonTr() const { return &_FairyLvUpButton->Owner(); }

// ---- The fairy's work ----

void HeroAndFairyMgr::StartWork() {
  RestartRoutine("UpdateContents_Fairy", UpdateContents_Fairy());
  RestartRoutine("UpdateContents_Gauge", UpdateContents_Gauge());
}

void HeroAndFairyMgr::StopWork() {
  StopRoutine("UpdateContents_Fairy");
  StopRoutine("UpdateContents_Gauge");
}

Routine HeroAndFairyMgr::UpdateContents_Fairy() {
  for (;;) {
    const PlayerMgr& player = *PlayerMgr::Instance();
    _FairyLvUpButton->SetUsable(player._CheckTime && !player.GetFairyIsMaxLv() &&
                                player.GetFairyLvUpCost(Step()) <= player.GetResource(PaymentType::Gold));
    FairyWork();
    co_await GameSeconds(1);
  }
}

// The fairy's very first period begins on the road.
void HeroAndFairyMgr::FairyWork() {
  if (StageMgr::Instance() && PlayerMgr::Instance()->_FairyWorkTime == 0) PlayerMgr::Instance()->StartFairyWork();
}

Routine HeroAndFairyMgr::UpdateContents_Gauge() {
  for (;;) {
    if (PlayerMgr::Instance()->_FairyWorkTime != 0) WatchPeriod();
    co_await RealSeconds(0.05);
  }
}

// A period pays once, however late it is looked at.
void HeroAndFairyMgr::WatchPeriod() {
  PlayerMgr& player = *PlayerMgr::Instance();
  const double worked = SystemMgr::GetTimestamp() - player._FairyWorkTime;
  const double duration = player.GetFairyTime();
  if (isOpen) {
    _FairyWorkGage->SetValue(static_cast<float>(worked) / static_cast<float>(duration));
    _Labels[Fairy_WorkTime]->SetText(Countdown(std::max(ToInt(duration - worked), 0)));
  }
  if (worked < duration) return;
  player.AddResource(PaymentType::Gold, player.GetFairyReward(), true);
  player.StartFairyWork();
}

}  // namespace tenfold
