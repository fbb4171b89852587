#include "heroes/detail/UpgradeResultMgr.h"

#include "battle/fighters/HeroRules.h"
#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/world/Particles.h"

namespace tenfold {
namespace {

const LayoutClass<UpgradeResultMgr> kUpgradeResultMgr("UpgradeResultMgr");

constexpr int kClosesInText = 1735;

}  // namespace

void UpgradeResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_BeforeValue", _BeforeValue);
  layout.Field("_AfterValue", _AfterValue);
  layout.Field("countdown", countdown_);
  layout.Field("_Particle", _Particle);
  layout.Handler("Click_Close", &UpgradeResultMgr::Click_Close);
}

int UpgradeResultMgr::GetGradeRate(int grade) { return GradePerMille(grade) / 10; }

void UpgradeResultMgr::Show(int newGrade) {
  Open();
  _Particle->Play();
  _BeforeValue[Grade]->SetText(ToText(newGrade - 1));
  _AfterValue[Grade]->SetText(ToText(newGrade));
  for (const LevelupLabels stat : {Attack, Defence, HP}) {
    _BeforeValue[stat]->SetText(Format("{0}%", GetGradeRate(newGrade - 1)));
    _AfterValue[stat]->SetText(Format("{0}%", GetGradeRate(newGrade)));
  }
  RestartRoutine("CloseTimer", CloseTimer());
}

Routine UpgradeResultMgr::CloseTimer() {
  for (int seconds = 3; seconds > 0; --seconds) {
    countdown_->SetText(Format(TextOf(kClosesInText), seconds));
    co_await RealSeconds(1);
  }
  Click_Close();
}

void UpgradeResultMgr::Click_Close() {
  StopRoutine("CloseTimer");
  Close();
}

}  // namespace tenfold
