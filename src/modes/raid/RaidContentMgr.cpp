#include "modes/raid/RaidContentMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<RaidContentMgr> kRaidContentMgr("RaidContentMgr");

}  // namespace
}  // namespace tenfold
