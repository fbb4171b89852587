#pragma once

#include "modes/shared/SideBattle.h"

namespace tenfold {

class Animator;

/// The event stage: five fights along a random walk from the road's saved cell, with no time limit. Won or lost, it
/// ends with the pouches.
class EventStageMgr final : public BattleMgr<EventStageMgr, SideBattle> {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;
  /// Leaves for the road.
  void Next();

 private:
  void PlayPhase() override;
  void Conclude() override;

  void PlayAnimator();
  /// Hides the intro once its clip has played.
  Routine StopAnimator();

  Ref<Animator> _Animator;
};

}  // namespace tenfold
