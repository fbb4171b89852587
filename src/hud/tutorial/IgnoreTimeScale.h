#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Particles;

/// While switched on, moves particles that run on game time along by real time, so that they play in a paused game.
class IgnoreTimeScale final : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnWake() override { SetEnabled(false); }
  void OnFrame() override;

 private:
  List<Ref<Particles>> _Particles;
};

}  // namespace tenfold
