#include "heroes/inventory/InventoryMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<InventoryMgr> kInventoryMgr("InventoryMgr");

}  // namespace
}  // namespace tenfold
