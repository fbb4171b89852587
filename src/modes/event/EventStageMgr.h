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
  /// Leaves for the road. A result window that has not opened yet stays shut.
  void Next();

 private:
  void PlayPhase() override;
  void Conclude() override;

  Routine PlayAnimator();

  Ref<Animator> _Animator;
};

}  // namespace tenfold
