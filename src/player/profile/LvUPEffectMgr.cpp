#include "player/profile/LvUPEffectMgr.h"

#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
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
  layout.Field("_Title", _Title);
  layout.Field("_BeforeValue", _BeforeValue);
  layout.Field("_AfterValue", _AfterValue);
  layout.Handler("Click_Close", &LvUPEffectMgr::Click_Close);
}

void LvUPEffectMgr::Show() {
  Close();  // A notice that is still open makes its entrance again.
  Open();
  social_events::AchievedLevel(Format("레벨업:{0}", PlayerMgr::Instance()->GetLv()));
  SetScreen();
}

void LvUPEffectMgr::SetScreen() {
  const int level = PlayerMgr::Instance()->GetLv();
  _Label[Level]->SetText(ToText(level + 1));
  for (int stat = Attack; stat < StatCount; ++stat) {
    _Title[stat]->SetText(TextOf(kFirstStatText + stat));
    _BeforeValue[stat]->SetText(Format("{0}%", std::max(0, level - 1) * kPercentPerLevel));
    _AfterValue[stat]->SetText(Format("{0}%", level * kPercentPerLevel));
  }
  RestartRoutine("CloseTimer", CloseTimer());
}

Routine LvUPEffectMgr::CloseTimer() {
  for (_Timer = kSecondsShown; _Timer > 0; --_Timer) {
    _Label[Countdown]->SetText(Format(TextOf(kCountdownText), _Timer));
    co_await RealSeconds(1);
  }
  Close();
}

void LvUPEffectMgr::Click_Close() {
  Close();
  StopRoutine("CloseTimer");
}

}  // namespace tenfold
