#include "features/store/StoreMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<StoreMgr> kStoreMgr("StoreMgr");

}  // namespace
}  // namespace tenfold
