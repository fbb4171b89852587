#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

/// Moves its object, with every manager on or below it, out of the scene so that it outlives all scene loads.
class DontDestroyObject final : public Component {
 public:
  void OnWake() override { Owner().SetParent(Service<Runtime>().KeptRoot()); }
};

const LayoutClass<DontDestroyObject> kDontDestroyObject("DontDestroyObject");

}  // namespace
}  // namespace tenfold
