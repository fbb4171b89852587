/*
 * Shows the stat rates before and after a promotion, then counts down and closes. Show fills the
 * rows and restarts the countdown, so a second promotion gets its full time. The countdown runs on
 * real seconds and ends through the same Click_Close that a tap uses.
 */
#include "heroes/detail/UpgradeResultMgr.h"

#include <algorithm>

#include "battle/fighters/HeroRules.h"
#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/world/Particles.h"

namespace tenfold {
namespace {

const LayoutClass<UpgradeResultMgr> kUpgradeResultMgr("UpgradeResultMgr");
const LayoutClass<UpgradeResultMgr::LevelUps> kLevelUps("PromotionRow");

constexpr int kTitleText = 122;  // The stats' rows follow it.
constexpr int kGradeText = 539;
constexpr int kClosesInText = 1735;

}  // namespace

void UpgradeResultMgr::LevelUps::Bind(Binder& layout) {
  layout.Field("_Title", _Title);
  layout.Field("_BeforeValue", _BeforeValue);
  layout.Field("_AfterValue", _AfterValue);
}

void UpgradeResultMgr::LevelUps::Show(std::string title, std::string before, std::string after) {
  _Title->SetText(std::move(title));
  _BeforeValue->SetText(std::move(before));
  _AfterValue->SetText(std::move(after));
}

void UpgradeResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_LevelUp", _LevelUp);
  layout.Field("_Label", _Label);
  layout.Field("_Particle", _Particle);
  layout.Handler("Click_Close", &UpgradeResultMgr::Click_Close);
}

// Whole per cent only: the integer division turns 125 per mille into 12.
int UpgradeResultMgr::GetGradeRate(int grade) { return GradePerMille(grade) / 10; }

void UpgradeResultMgr::Show(int newGrade) {
  Open();
  _Particle->Play();
  _Label[Labels::Title]->SetText(TextOf(kTitleText));
  _LevelUp[Grade]->Show(TextOf(kGradeText), ToText(newGrade - 1), ToText(newGrade));
  // A stat's enum value is both its row and its distance from the title text, so Attack (1) reads
  // text 123 and HP (3) reads 125. Reordering the enum would mislabel the rows.
  for (const LevelupLabels stat : {Attack, Defence, HP}) {
    // The lower bound keeps a negative grade out of the rate lookup.
    _LevelUp[stat]->Show(TextOf(kTitleText + stat), Format("{0}%", GetGradeRate(std::max(newGrade - 1, 0))),
                         Format("{0}%", GetGradeRate(newGrade)));
  }
  RestartRoutine("CloseTimer", CloseTimer());
}

Routine UpgradeResultMgr::CloseTimer() {
  constexpr int kSecondsShown = 3;
  _Timer = kSecondsShown;
  co_await NextFrame();
  // The label reads 3, 2, 1, one real second each, and the popup closes when the count reaches 0.
  for (bool first = true; _Timer > 0; --_Timer, first = false) {
    _Label[Labels::Close]->SetText(Format(TextOf(kClosesInText), _Timer));
    co_await RealSeconds(1);
    // Done once, after the first second, with the play speed as it is at that moment; later
    // changes of speed are not followed.
    if (first) MoveOnRealTime(Owner(), GameClock().Scale() < kStoppedScale);
  }
  Click_Close();
}

void UpgradeResultMgr::Click_Close() { Close(); }

}  // namespace tenfold
