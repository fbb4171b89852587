#pragma once

#include <glm/glm.hpp>

#include "battle/field/BattleTypes.h"
#include "core/base/SingleTon.h"
#include "host/runtime/Random.h"

namespace tenfold {

class Camera;
class Tween;
class Unit;
class UnitMgr;

/// Keeps the main rig over the party, wide enough to see all of it, and cuts to a second rig for an active skill.
class CameraMgr final : public SingleTon<CameraMgr> {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;
  void OnFixedStep() override;
  void OnAfterFrame() override;

  /// Turns the main rig, the short way round.
  void SetRotate(glm::vec3 angles);
  void SetFocus(Ref<Unit> fighter) { _Focus = std::move(fighter); }
  /// For that many scaled seconds, from now.
  void SetShake(float amount) { _Shake = amount; }

  void ShowSkillRig(Ref<Unit> caster, bool facesBoss);
  void ShowMainRig();
  Object& MainRig() const;

 private:
  enum Rig { kMain, kSkill };

  /// Where the main rig stands in the stage, by the side that the party lines up on, against the party's middle.
  struct EditCamera {
    StageDirection direction;  // a label: the place in the list is what counts
    glm::vec3 addPos;
  };

  void Follow();
  Routine GetCameraDistance();

  Array<Ref<Tween>, 2> _Camera;
  Ref<Camera> _Cam;
  float baseFOV = 25;
  float heroBetweenSpace = 10;  // degrees more for each unit between the farthest heroes
  float _CamDistance = 0;
  Array<EditCamera, 4> _EditCamera{{{{StageDirection::Left, glm::vec3(0)},
                                     {StageDirection::Right, glm::vec3(0)},
                                     {StageDirection::Down, glm::vec3(0)},
                                     {StageDirection::Up, glm::vec3(0)}}}};
  bool isStage = false;
  Ref<UnitMgr> _UnitMgr;
  bool _Placed = false;
  Ref<Unit> _Focus;

  Ref<Object> _ShakeCamera;
  float _Shake = 0;
  float _ShakeAmount = 0.05f;
  float _DecreaseFactor = 1;  // a second of shake less for each second of scaled time
  glm::vec3 _OriginalPosistion{0};
  Random _Tremor{1};  // Its own, so that the shake option does not change how fights go.
};

}  // namespace tenfold
