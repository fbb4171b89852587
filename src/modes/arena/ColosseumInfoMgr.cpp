#include "modes/arena/ColosseumInfoMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<ColosseumInfoMgr> kColosseumInfoMgr("ColosseumInfoMgr");

}  // namespace
}  // namespace tenfold
