#pragma once

#include "battle/field/BattleMgr.h"

namespace tenfold {

class Animator;
class Label;

/// The endless road. Each stage is one load of the scene: after the intro the party follows the eight steps of its
/// row of "Stage", fighting in a zone or walking to the next. A win loads the next stage, a defeat the same again.
class StageMgr final : public BattleMgr<StageMgr> {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;

  void CheckPhase() override;
  void NextStage() override;
  bool PaysForKills() const override { return true; }

  /// Greets the day's first visit, and starts the stage.
  void InfoEnd();
  /// Jumps to that stage, or with `up` ahead by that many.
  void CustomNextStage(int stage, bool up);
  void CancelNextStage() { CancelCall("NextStage"); }

 private:
  enum class PhaseStep { None, Battle, Move };

  void SetZonePosition();
  void SetNewBeeIcon();
  void LoadEnd();
  void GrantAttendance();
  void PlayAnimator();
  Routine StopAnimator();
  void TakeStep(PhaseStep step);
  Routine BattleSetting();
  Routine FaceTheCentre();
  void SetEnemy();

  Ref<Animator> _Animator;
  Ref<Label> _IntroLabel;
  bool _ZoneMove = false;  // the party has not fought in this zone yet
};

}  // namespace tenfold
