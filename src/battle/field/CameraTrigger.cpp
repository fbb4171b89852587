#include "host/runtime/markup/Binder.h"
#include "host/world/Trigger.h"
#include "host/world/Visual.h"

namespace tenfold {
namespace {

/// Hides the scenery that its trigger touches, which would otherwise come between the camera and the fighters.
class CameraTrigger final : public Component {
 public:
  void OnWake() override {
    Trigger& trigger = Owner().Get<Trigger>();
    trigger.onStay.Add({this, [](Object& scenery) { SetDrawn(scenery, false); }});
    trigger.onExit.Add({this, [](Object& scenery) { SetDrawn(scenery, true); }});
  }

 private:
  static void SetDrawn(Object& scenery, bool drawn) {
    for (const auto& visual : scenery.AllBelow<Visual>()) visual->SetEnabled(drawn);
  }
};

const LayoutClass<CameraTrigger> kCameraTrigger("CameraTrigger");

}  // namespace
}  // namespace tenfold
