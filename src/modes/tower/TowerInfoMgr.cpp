#include "modes/tower/TowerInfoMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<TowerInfoMgr> kTowerInfoMgr("TowerInfoMgr");

}  // namespace
}  // namespace tenfold
