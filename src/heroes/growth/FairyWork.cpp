#include "battle/stage/StageMgr.h"
#include "core/device/PrefsMgr.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

std::string Countdown(int seconds) {
  const int hours = seconds / 3600 % 24;
  const int minutes = seconds / 60 % 60;
  if (hours > 0) return Format("{0:00}:{1:00}", hours, minutes);
  if (minutes > 0) return Format("{0:00}:{1:00}", minutes, seconds % 60);
  return Format("0:{0:00}", seconds % 60);
}

}  // namespace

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
    const double cost = player.GetFairyLvUpCost(PrefsMgr::Instance()->GetUp());
    _FairyLvUpButton->SetUsable(player._CheckTime && !player.GetFairyIsMaxLv() &&
                                cost <= player.GetResource(PaymentType::Gold));
    FairyWork();
    co_await GameSeconds(1);
  }
}

// The time left shows on the road only, once a second.
void HeroAndFairyMgr::FairyWork() {
  PlayerMgr& player = *PlayerMgr::Instance();
  if (!StageMgr::Instance()) return;
  // Until the gauge has looked at the clock for the first time, a new period begins.
  if (_WorkStartedTime == 0) return player.StartFairyWork();
  _Labels[Fairy_WorkTime]->SetText(Countdown(static_cast<int>(_WorkDuration - _TotalWorkTime)));
}

// On real time, so that she earns the same at any play speed. A period pays once, however late it is looked at.
Routine HeroAndFairyMgr::UpdateContents_Gauge() {
  constexpr double kSecondsBetweenLooks = 0.05;
  for (;;) {
    PlayerMgr& player = *PlayerMgr::Instance();
    _WorkStartedTime = player._FairyWorkTime;
    // A period that never began pays nothing: its start of 0 would be decades ago.
    if (_WorkStartedTime != 0) {
      _TotalWorkTime = SystemMgr::GetTimestamp() - _WorkStartedTime;
      _WorkDuration = player.GetFairyTime();
      _FairyWorkGage->SetValue(static_cast<float>(_TotalWorkTime) / static_cast<float>(_WorkDuration));
      if (_TotalWorkTime >= _WorkDuration) {
        player.AddResource(PaymentType::Gold, player.GetFairyReward(), true);
        player.StartFairyWork();
      }
    }
    co_await RealSeconds(kSecondsBetweenLooks);
  }
}

}  // namespace tenfold
