#include "battle/field/CameraMgr.h"

#include <algorithm>
#include <cmath>

#include "battle/field/Formation.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/Unit.h"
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
  layout.Setting("lookAhead", lookAhead);
  layout.Setting("towardsBoss", towardsBoss);
  layout.Setting("shakeAmount", _ShakeAmount);
}

void CameraMgr::OnStart() {
  isStage = SystemMgr::Instance()->_Scene == "Stage";
  _OriginalPosistion = _ShakeCamera->position;
  ShowMainRig();
}

Object& CameraMgr::MainRig() const { return _Camera[kMain]->Owner(); }

void CameraMgr::OnAfterFrame() {
  // The rig glides, or it would jump whenever a hero falls or the party changes sides.
  constexpr float kGlideRate = 6;
  if (UnitMgr::Instance()->GetHeroListCnt() == 0) return;
  if (!std::exchange(_Placed, true)) Follow(1);
  if (!IsTutorialPlaying()) Follow(1 - std::exp(-kGlideRate * GameClock().Delta()));
}

void CameraMgr::Follow(float share) {
  const UnitMgr& units = *UnitMgr::Instance();
  glm::vec3 aim = units.GetCameraPosition(MainRig().position);
  if (isStage) {
    const glm::ivec2 side = SideOf(units.GetStageDirection());
    aim -= glm::vec3(side.x, 0, side.y) * lookAhead;
  }
  if (towardsBoss > 0) {
    const auto boss = std::ranges::find_if(units._EnemyList, [](const auto& enemy) { return enemy->IsBoss(); });
    if (boss != units._EnemyList.end()) aim = glm::mix(aim, (*boss)->Position(), towardsBoss);
  }
  MainRig().position = glm::mix(MainRig().position, aim, share);
  _Cam->fieldOfView = glm::mix(_Cam->fieldOfView, baseFOV + units.GetCameraDistance() * heroBetweenSpace, share);
  if (_Focus) _Camera[kSkill]->Owner().position = _Focus->Position();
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
  swing.Owner().position = caster->Position();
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
  if (_Shake <= 0) return;
  _Shake = std::max(_Shake - FrameClock::kFixedStep, 0.0f);
  _ShakeCamera->position = _OriginalPosistion + PointInBall(_Tremor) * (_ShakeAmount * std::min(_Shake, 1.0f));
}

}  // namespace tenfold
