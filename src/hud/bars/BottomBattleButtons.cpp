/*
 * Runs the controls of the bar that matter in a fight: entry to the boss, the temple skill and
 * surrender. SetBossButton either clears the count on the boss button or restarts BossAutoEnter,
 * which ends in the same Click_Boss as a tap. The count itself is kept in PlayerMgr, so a
 * restarted routine goes on from the number it finds there. The skill's cooldown has no variable
 * here: the fill of its picture is the state that Click_UserSkill tests.
 */
#include <algorithm>

#include "battle/field/Battle.h"
#include "battle/temple/UserSkillMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/boss/QuickBossMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

constexpr int kBossStage = 9;
constexpr int kCountdownOn = 0;  // The preference "BossAuto" is 1 after a lost boss fight.

bool IsAtTheBossStage() { return PlayerMgr::Instance()->GetStageInEpisode() == kBossStage; }

// The countdown enters the boss only from the running stage, never from another mode, the temple or the title.
bool MayCountDown() { return SystemMgr::Instance()->GetSceneName() == "Stage" && IsAtTheBossStage(); }

}  // namespace

// ---- The boss ----

void BottomUIMgr::SetBossButton() {
  const bool shown = _curSceneName != "Boss" && IsAtTheBossStage();
  objects[Objects::BossButton]->SetShown(shown);
  if (!shown) return;
  // Where no countdown may run, no count is left standing on the button.
  if (PrefsMgr::Instance()->GetBossAuto() != kCountdownOn || !MayCountDown()) {
    labels[Labels::BossTime]->SetText("");
  } else {
    RestartRoutine("BossAutoEnter", BossAutoEnter());
  }
}

void BottomUIMgr::PlaceBossButton() {
  constexpr glm::vec3 _On_Pos_UserSkill{-484, -80, 0};
  constexpr glm::vec3 _Off_Pos_UserSkill{-564, -80, 0};
  // Reads whether the skill's object is shown, so it must run after ShowUserSkillButton. Without
  // the skill the boss button moves 80 units left.
  BossButton().SetPosition(objects[Objects::UserSkill]->IsShown() ? _On_Pos_UserSkill : _Off_Pos_UserSkill);
}

Routine BottomUIMgr::BossAutoEnter() {
  constexpr int kStartsInText = 1637;
  PlayerMgr& player = *PlayerMgr::Instance();
  for (;;) {
    // Game time runs at the play speed: at speed 2 this waits 2 game seconds, which pass in one
    // real second.
    co_await GameSeconds(std::max(player.GetPlaySpeed(), 1.0f));  // a real second, whatever the speed
    // Tested after the wait, since the scene or the stage may have changed meanwhile. The count is
    // left as it stands.
    if (!MayCountDown()) co_return;
    // From 3 the button shows 2, then 1, and the third second enters the boss. A count of 0 or
    // less enters after one second.
    if (--player._BossAutoCnt <= 0) break;
    labels[Labels::BossTime]->SetText(Format(TextOf(kStartsInText), player._BossAutoCnt));
  }
  labels[Labels::BossTime]->SetText("");
  Click_Boss();
}

void BottomUIMgr::Click_Boss() {
  PlayClick();
  PrefsMgr::Instance()->SetBossAuto(kCountdownOn);
  PlayerMgr::Instance()->_BossAutoCnt = 0;
  SystemMgr::Instance()->MoveScene("Boss", false);
  // Ends a countdown that a tap has overtaken. When the countdown is itself the caller, it has
  // nothing left to do after this.
  StopRoutine("BossAutoEnter");
}

void BottomUIMgr::Click_BossEnterPass() {
  PlayClick();
  QuickBossMgr::Instance()->Show();
}

// ---- The temple skill ----

void BottomUIMgr::ShowUserSkillButton(bool show) {
  objects[Objects::UserSkill]->SetShown(show);
  if (show && UserSkillMgr::Instance()) UserSkillMgr::Instance()->SetUserSkill();
}

void BottomUIMgr::SetUserSkillButton(TempleType templeType, int grade) {
  constexpr Array<int, 4> kGodNames{{1759, 1760, 1757, 1758}};
  constexpr Array<const char*, 6> skillGradeNames{
      {"None", "Temple_Step_i", "Temple_Step_ii", "Temple_Step_iii", "Temple_Step_iv", "Temple_Step_v"}};

  // OnlyStageObjects is hidden in other scenes too, so it tells of a raised panel only on the
  // stage.
  const bool isBehindPanel = IsOnStage() && !objects[Objects::OnlyStageObjects]->IsShown();
  const bool shown = templeType != TempleType::None && !isBehindPanel;
  skillButton->SetShown(shown);
  if (!shown) return;
  // Types count from 0: type 2 takes "userSkill03" and text 1757. Type and grade index the tables
  // directly, so they must stay within 0 to 3 and 0 to 5.
  skillButton->SetSprite(Format("userSkill{0:00}", templeType + 1));
  labels[Labels::Skill]->SetText(TextOf(kGodNames[templeType]));
  spriteSkillGrade->SetSprite(skillGradeNames[grade]);
}

void BottomUIMgr::SetSkillCoolFill(float fill) {
  spriteSkillCool->SetFill(fill);
  spriteSkillReady->SetSprite(fill <= 0 ? "USER_SKILL" : "null");
}

void BottomUIMgr::Click_UserSkill() {
  PlayClick();
  if (spriteSkillCool->FillAmount() <= 0 && UserSkillMgr::Instance()) UserSkillMgr::Instance()->UseUserSkill();
}

// ---- Surrender ----

void BottomUIMgr::SurrenderActive(bool isActive) { objects[Objects::Surrender]->SetShown(isActive); }

void BottomUIMgr::Click_Surrender() {
  PlayClick();
  if (Battle::Instance()) Battle::Instance()->GiveUp();
}

}  // namespace tenfold
