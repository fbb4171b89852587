#include "features/exploration/ExplorationMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<ExplorationMgr> kExplorationMgr("ExplorationMgr");

}  // namespace
}  // namespace tenfold
