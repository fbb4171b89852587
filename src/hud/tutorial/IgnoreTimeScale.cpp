/*
 * Steps the listed particles by each frame's real time, so that their motion goes on while the
 * game clock is slowed or stopped.
 */
#include "hud/tutorial/IgnoreTimeScale.h"

#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/world/Particles.h"

namespace tenfold {
namespace {

const LayoutClass<IgnoreTimeScale> kIgnoreTimeScale("IgnoreTimeScale");

}  // namespace

void IgnoreTimeScale::Bind(Binder& layout) { layout.Field("_Particles", _Particles); }

void IgnoreTimeScale::OnFrame() {
  for (const Ref<Particles>& particles : _Particles) particles->Step(GameClock().RealDelta());
}

}  // namespace tenfold
