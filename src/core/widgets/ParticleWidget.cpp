#include "host/runtime/markup/Binder.h"
#include "host/ui/Widget.h"
#include "host/world/Particles.h"

namespace tenfold {
namespace {

/// Gives the particle effect on the same object a place in the widgets' drawing order: above the widgets before it
/// and below those after it.
///   <particles class="ParticleWidget" effect="Sparkles" scale="300" layer="UI"/>
class ParticleWidget final : public Widget {
 public:
  void OnEnable() override { Init(); }
  void Draw(Painter& painter) override { OnFill(painter); }

 private:
  void Init() {
    if (!_Renderer) _Renderer = Owner().Find<Particles>();
  }

  /// Paints nothing itself: it only takes the place at which the effect is drawn.
  void OnFill(Painter& painter) {
    if (_Renderer && !_Renderer->IsStopped()) painter.Inset(Owner());
  }

  Ref<Particles> _Renderer;
};

const LayoutClass<ParticleWidget> kParticleWidget("ParticleWidget");

}  // namespace
}  // namespace tenfold
