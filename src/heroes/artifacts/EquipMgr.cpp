#include "heroes/artifacts/EquipMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<EquipMgr> kEquipMgr("EquipMgr");

}  // namespace
}  // namespace tenfold
