#pragma once

#include <glm/glm.hpp>

#include "core/base/SingleTon.h"
#include "host/runtime/Random.h"

namespace tenfold {

class Camera;
class Tween;
class Unit;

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
  /// For that many scaled seconds.
  void SetShake(float amount) { _Shake = amount; }

  void ShowSkillRig(Ref<Unit> caster, bool facesBoss);
  void ShowMainRig();
  Object& MainRig() const;

 private:
  enum Rig { kMain, kSkill };

  /// `share` is the part of the remaining way that it goes.
  void Follow(float share);

  Array<Ref<Tween>, 2> _Camera;
  Ref<Camera> _Cam;
  float baseFOV = 25;
  float heroBetweenSpace = 10;  // degrees more for each unit between the farthest heroes
  float lookAhead = 0;          // In the stage, how far the rig leads the party towards the enemies' side.
  float towardsBoss = 0;        // The share of the way from the party's middle to a boss that the rig stands at.
  bool isStage = false;
  bool _Placed = false;
  Ref<Unit> _Focus;

  Ref<Object> _ShakeCamera;
  glm::vec3 _OriginalPosistion{0};
  float _Shake = 0;
  float _ShakeAmount = 0.05f;
  Random _Tremor{1};  // Its own, so that the shake option does not change how fights go.
};

}  // namespace tenfold
