#include "features/options/OptionMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<OptionMgr> kOptionMgr("OptionMgr");

}  // namespace
}  // namespace tenfold
