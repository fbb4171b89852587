/*
 * Shows the level-up notice with the old and new bonus of each stat, then counts down and closes.
 * Show fills the labels and starts CloseTimer; the popup ends either when that routine runs out or
 * when the player closes it first.
 */
#include "player/profile/LvUPEffectMgr.h"

#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "services/analytics/SocialEvents.h"

namespace tenfold {
namespace {

const LayoutClass<LvUPEffectMgr> kLvUPEffectMgr("LvUPEffectMgr");

constexpr int kFirstStatText = 123;
constexpr int kCountdownText = 1735;
constexpr int kPercentPerLevel = 5;
constexpr int kSecondsShown = 5;

}  // namespace

void LvUPEffectMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  for (int stat = Attack; stat < StatCount; ++stat) {
    layout.Field(Format("_Title{0}", stat), _LevelUp[stat]._Title);
    layout.Field(Format("_BeforeValue{0}", stat), _LevelUp[stat]._BeforeValue);
    layout.Field(Format("_AfterValue{0}", stat), _LevelUp[stat]._AfterValue);
  }
  layout.Handler("Click_Close", &LvUPEffectMgr::Click_Close);
}

void LvUPEffectMgr::Show() {
  Close();  // A notice that is still open makes its entrance again.
  Open();
  if (social_events::IsLoggedIn()) LogAchievedLevelEvent(Format("레벨업:{0}", PlayerMgr::Instance()->GetLv()));
  SetScreen();
}

void LvUPEffectMgr::LogAchievedLevelEvent(const std::string& level) { social_events::AchievedLevel(level); }

void LvUPEffectMgr::SetScreen() {
  const int level = PlayerMgr::Instance()->GetLv();
  _Label[Labels::Level]->SetText(ToText(level + 1));
  for (int stat = Attack; stat < StatCount; ++stat) {
    const LevelUps& line = _LevelUp[stat];
    // The stats' names must stand in the sheet one after another, in the order of the enum.
    line._Title->SetText(TextOf(kFirstStatText + stat));
    // A stored level of 3 is shown as 4 and goes from 10% to 15%. The floor at 0 keeps level 0
    // from showing -5%.
    line._BeforeValue->SetText(Format("{0}%", std::max(0, level - 1) * kPercentPerLevel));
    line._AfterValue->SetText(Format("{0}%", level * kPercentPerLevel));
  }
  _Timer = kSecondsShown;
  RestartRoutine("CloseTimer", CloseTimer());
}

Routine LvUPEffectMgr::CloseTimer() {
  co_await NextFrame();
  // Shows 5, 4, 3, 2, 1 for a real second each, so the notice also closes while the game stands
  // still.
  for (bool first = true; _Timer > 0; --_Timer, first = false) {
    _Label[Labels::Close]->SetText(Format(TextOf(kCountdownText), _Timer));
    co_await RealSeconds(1);
    if (first) MoveOnRealTime(Owner(), GameClock().Scale() < kStoppedScale);
  }
  Close();
}

void LvUPEffectMgr::Click_Close() {
  Close();
  // Otherwise the countdown would run on and close the popup a second time.
  StopRoutine("CloseTimer");
}

}  // namespace tenfold
