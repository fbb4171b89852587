#include "battle/field/CameraMgr.h"

#include <cmath>
#include <utility>

#include "battle/field/UnitMgr.h"
#include "battle/fighters/Unit.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Tween.h"
#include "host/world/Camera.h"
#include "hud/tutorial/TutorialMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<CameraMgr> kCameraMgr("CameraMgr");

bool IsTutorialPlaying() { return TutorialMgr::Instance() && !TutorialMgr::Instance()->_PlayingTutorial.empty(); }

glm::vec3 PointInBall(Random& random) {
  for (;;) {
    const glm::vec3 point{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    if (glm::length(point) <= 1) return point;
  }
}

}  // namespace

void CameraMgr::Bind(Binder& layout) {
  layout.Field("_Camera", _Camera);
  layout.Field("_Cam", _Cam);
  layout.Field("_ShakeCamera", _ShakeCamera);
  layout.Setting("baseFOV", baseFOV);
  layout.Setting("heroBetweenSpace", heroBetweenSpace);
  for (int side = 0; side < _EditCamera.Count(); ++side)
    layout.Setting(Format("editCamera{0}", side), _EditCamera[side].addPos);
}

void CameraMgr::OnStart() {
  isStage = SystemMgr::Instance()->_Scene == "Stage";
  _OriginalPosistion = _ShakeCamera->position;
  ShowMainRig();
  _UnitMgr = UnitMgr::Instance();
  _CamDistance = _UnitMgr->GetCameraDistance();
  RestartRoutine("GetCameraDistance", GetCameraDistance());
}

Object& CameraMgr::MainRig() const { return _Camera[kMain]->Owner(); }

// The spread is taken twice a second, so the view widens and narrows in steps.
Routine CameraMgr::GetCameraDistance() {
  constexpr float kEverySeconds = 0.5f;
  co_await NextFrame();
  while (_UnitMgr->GetHeroListCnt() > 0) {
    _CamDistance = _UnitMgr->GetCameraDistance();
    co_await GameSeconds(kEverySeconds);
  }
}

void CameraMgr::OnAfterFrame() {
  if (_UnitMgr->GetHeroListCnt() == 0) return;
  // A stage that loads during a tutorial would otherwise leave the view on the grid's middle, away from the party.
  if (!std::exchange(_Placed, true) || !IsTutorialPlaying()) Follow();
}

void CameraMgr::Follow() {
  const UnitMgr& units = *_UnitMgr;
  Object& rig = MainRig();
  rig.SetPosition(units.GetCameraPosition(rig.position));
  if (isStage) rig.SetPosition(rig.position + _EditCamera[units.GetStageDirection()].addPos);
  if (_Cam) _Cam->fieldOfView = baseFOV + _CamDistance * heroBetweenSpace;
  if (_Focus) _Camera[kSkill]->Owner().SetPosition(_Focus->Position());
}

void CameraMgr::SetRotate(glm::vec3 angles) {
  const glm::vec3 from(MainRig().angles.x, MainRig().Yaw(), MainRig().angles.z);
  angles.y = from.y + std::remainder(angles.y - from.y, 360.0f);
  _Camera[kMain]->SetRange(from, angles);
  _Camera[kMain]->Restart();
}

void CameraMgr::ShowSkillRig(Ref<Unit> caster, bool facesBoss) {
  // A short swing from the caster's side towards its face. Before a boss, that would put the boss's great bulk in
  // front of the caster, so the swing stays square to the two, and they are seen face to face.
  constexpr float kFromYaw = 105;
  constexpr float kToYaw = 130;
  constexpr float kBesideBoss = 25;  // degrees less
  const float facing = caster->Owner().Yaw() - (facesBoss ? kBesideBoss : 0);
  Tween& swing = *_Camera[kSkill];
  swing.Owner().SetPosition(caster->Position());
  swing.SetRange({0, facing + kFromYaw, 0}, {0, facing + kToYaw, 0});
  SetFocus(std::move(caster));

  MainRig().SetShown(false);
  swing.Owner().SetShown(true);
  swing.Restart();
}

void CameraMgr::ShowMainRig() {
  MainRig().SetShown(true);
  _Camera[kSkill]->Owner().SetShown(false);
}

void CameraMgr::OnFixedStep() {
  if (_Shake > 0) {
    _Shake -= FrameClock::kFixedStep * _DecreaseFactor;
    _ShakeCamera->SetPosition(_OriginalPosistion + PointInBall(_Tremor) * _ShakeAmount);
  } else {
    _Shake = 0;
    _ShakeCamera->SetPosition(_OriginalPosistion);
  }
}

}  // namespace tenfold
