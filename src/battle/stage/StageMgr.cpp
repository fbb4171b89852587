/*
 * Drives a stage on the road from loading to the next stage. OnStart sets up the grid, party and
 * camera, then fades in; LoadEnd and InfoEnd lead on to CheckPhase, which shows the intro, takes
 * the steps listed in the stage's sheet and finishes with a success. A battle step places the
 * enemies of the zone, a move step sends the party onwards. _ZoneMove links the two: it tells
 * BattleSetting whether the party has just arrived or must first regroup.
 */
#include "battle/stage/StageMgr.h"

#include <algorithm>

#include "battle/field/CameraMgr.h"
#include "battle/field/Formation.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/FadeMgr.h"
#include "core/popups/LoadingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Animator.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/bars/InfoMgr.h"
#include "hud/bars/StageUIMgr.h"
#include "hud/tutorial/TutorialMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/attendance/AttendanceMgr.h"
#include "player/profile/ProfileMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<StageMgr> kStageMgr("StageMgr");

// Phases 3 to 10 take steps 0 to 7 of the stage's sheet. Phases below 3 other than the intro are
// passed over.
enum Phase { kIntro = 1, kFirstStep = 3, kEnd = 11 };

// Measured from the z axis towards x: a way along +z gives 0 and one along +x gives 90.
float YawTowards(glm::vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); }

}  // namespace

void StageMgr::Bind(Binder& layout) {
  layout.Field("_Animator", _Animator);
  layout.Field("_IntroLabel", _IntroLabel);
}

void StageMgr::OnStart() {
  SetZonePosition();
  _NextPosition = SavedCell();
  SetHero(_NextPosition.x, _NextPosition.y);
  // Reads _CanStartStat from the listed heroes, so the party has to be set up before it.
  SetNewBeeIcon();
  SetStage("episode", PlayerMgr::Instance()->GetEpisodeInTable());

  // Whichever side the party has drawn, it starts on the left of the screen and seen from behind, nearer than the
  // enemies, so that a party of one does not stand hidden behind them.
  const glm::ivec2 side = SideOf(UnitMgr::Instance()->GetStageDirection());
  Object& rig = CameraMgr::Instance()->MainRig();
  // The camera looks against the party's side: for side (1, 0) the way is (-1, 0, 0) and the yaw
  // -90. Tilt and roll stay as they were.
  rig.SetAngles({rig.angles.x, YawTowards({-side.x, 0, -side.y}), rig.angles.z});

  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  BottomUIMgr::Instance()->Show();
  ProfileMgr::Instance()->UpdateProfileData();
  LoadingMgr::Instance()->Close();
  FadeMgr::Instance()->FaceHide(kFadeSeconds, {this, &StageMgr::LoadEnd});
}

void StageMgr::SetZonePosition() {
  constexpr float kZoneSpacing = 9.15f;
  SetSquareGrid(kZoneSpacing);
}

void StageMgr::SetNewBeeIcon() {
  _OnNewBeeIcon = std::ranges::any_of(UnitMgr::Instance()->_HeroList, [](auto& hero) { return hero->_CanStartStat; });
  if (StageUIMgr::Instance()) StageUIMgr::Instance()->SetNewbeeIcon(_OnNewBeeIcon);
}

void StageMgr::LoadEnd() {
  SystemMgr::Instance()->ShowNotice();
  // On a first play the phases do not start from here; they wait until InfoEnd is called.
  const bool isFirstPlay = PrefsMgr::Instance()->GetInfo() == 0 && PlayerMgr::Instance()->GetLv() <= 0;
  if (isFirstPlay) {
    InfoMgr::Instance()->Show();
  } else {
    InfoEnd();
  }
}

void StageMgr::InfoEnd() {
  if (PlayerMgr::Instance()->_FirstAccess == 1) GrantAttendance();
  CheckPhase();
}

void StageMgr::GrantAttendance() {
  constexpr int kMailTitleText = 1084;
  constexpr int kMailBodyText = 1085;
  const CSVMgr& sheets = *CSVMgr::Instance();
  // Cleared before the mail goes out, so that a further InfoEnd does not grant the reward again.
  PlayerMgr::Instance()->SetFirstAccess(0);
  // Attendance past the end of the table keeps giving the last row: with 28 rows, 30 becomes 27.
  // The table needs at least one row, since std::clamp requires its upper bound not to lie below
  // the lower.
  const int day = std::clamp(PlayerMgr::Instance()->GetAttendance(), 0, sheets.GetAttendanceCnt() - 1);
  NetworkMgr::Instance()->InsertMail(kMailTitleText, kMailBodyText, sheets.GetAttendanceRewardType(day),
                                     sheets.GetAttendanceRewardIDX(day), sheets.GetAttendanceRewardCount(day));
  AttendanceMgr::Instance()->Show();
}

void StageMgr::CheckPhase() {
  Battle::CheckPhase();
  if (_Phase == kIntro) {
    _ZoneMove = true;
    PlayAnimator();
    ReadyStart();
    if (TutorialMgr::Instance()) TutorialMgr::Instance()->CheckTutorial();
  } else if (_Phase < kFirstStep) {
    // Calls itself to pass over a phase without content, which relies on Battle::CheckPhase having
    // moved _Phase on.
    CheckPhase();
  } else if (_Phase < kEnd) {
    const int step = CSVMgr::Instance()->GetStageStep(PlayerMgr::Instance()->GetStageInTable(), _Phase - kFirstStep);
    TakeStep(static_cast<PhaseStep>(step));
  } else if (_Phase == kEnd) {
    Finish(BattleResult::Success);
  }
}

void StageMgr::TakeStep(PhaseStep step) {
  if (step == PhaseStep::Battle) {
    RestartRoutine("BattleSetting", BattleSetting());
  } else if (step == PhaseStep::Move) {
    _ZoneMove = true;
    MoveNext();
  } else {
    // A step that is neither a battle nor a move is skipped, and the next phase is tried at once.
    CheckPhase();
  }
}

void StageMgr::PlayAnimator() {
  constexpr int kStageText = 16;
  _IntroLabel->SetText(Format("{0} {1}", TextOf(kStageText), PlayerMgr::Instance()->GetStageFull() + 1));
  _Animator->Owner().SetShown(true);
  RestartRoutine("StopAnimator", StopAnimator());
}

Routine StageMgr::StopAnimator() {
  co_await GameSeconds(_Animator->StateLength());
  _Animator->Owner().SetShown(false);
}

Routine StageMgr::BattleSetting() {
  constexpr float kRegroupSeconds = 1.5f;
  // False when this battle follows another without a move between them: the heroes then go back to
  // their places and turn to the centre before new enemies appear.
  if (!_ZoneMove) {
    MovePrevPos();
    co_await GameSeconds(kRegroupSeconds);
    co_await FaceTheCentre();
  }
  co_await NextFrame();
  SetEnemy();
  _ZoneMove = false;
}

Routine StageMgr::FaceTheCentre() {
  constexpr float kSeconds = 0.8f;
  constexpr float kTurnRate = 4;
  for (float elapsed = 0; elapsed <= kSeconds; elapsed += GameClock().Delta()) {
    co_await NextFrame();
    for (const auto& hero : UnitMgr::Instance()->_HeroList) {
      // The remainder picks the shorter way round: from yaw 170 to -170 the difference is -340,
      // which becomes a turn of 20.
      const float turn = std::remainder(YawTowards(ZoneCentre() - hero->Position()) - hero->Owner().Yaw(), 360.0f);
      Object& body = hero->Owner();
      // Turns by a share of what is left, such as 0.2 for a frame of 0.05 seconds. The cap of 1
      // keeps a long frame from overshooting.
      body.SetAngles(body.angles + glm::vec3(0, turn * std::min(kTurnRate * GameClock().Delta(), 1.0f), 0));
    }
  }
  // Turning by shares comes close without quite arriving, so the last bit is set outright.
  for (const auto& hero : UnitMgr::Instance()->_HeroList) hero->Owner().Face(ZoneCentre());
}

void StageMgr::SetEnemy() {
  constexpr int kStageContent = 0;
  UnitMgr& units = *UnitMgr::Instance();
  const List<int> rows = ZoneEnemies(kStageContent, PlayerMgr::Instance()->GetEpisodeInTable(), ZoneNumber());
  // Rows beyond the number of enemy managers are left out.
  const int count = std::min(rows.Count(), units.GetEnemyMgrCnt());
  for (int slot = 0; slot < count; ++slot) units.GetEnemyMgr(slot)->SetEnemy(rows[slot]);

  units.SetEnemyFrontPosition();
  for (const auto& enemy : units._EnemyList) {
    enemy->Place(ZoneCentre() + units.GetEnemyPosition());
    enemy->Owner().Face(ZoneCentre());
    enemy->InitHP();
  }
  BattleStartAfter(1);
}

void StageMgr::NextStage() {
  if (_Result == BattleResult::Success) {
    CustomNextStage(1, true);
  } else {
    // After anything but a success, the same stage is loaded again, with neither the stage nor the
    // saved cell changed here.
    FadeToStage();
  }
}

// The meaning of stage depends on up: with up it is how many stages to add, without it the stage
// to go to. So 1 means one further in the first case and stage value 1 in the second.
void StageMgr::CustomNextStage(int stage, bool up) {
  PlayerMgr& player = *PlayerMgr::Instance();
  SystemMgr::Instance()->Tracker_AccumulateStage();
  SaveCell();
  if (up) {
    player.AddStage(false, stage, false);
  } else {
    player.SetStage(stage, false);
  }
  player.AutoCollectFairy();
  FadeToStage();
}

}  // namespace tenfold
