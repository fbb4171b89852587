#include "features/missions/EventContentMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<EventContentMgr> kEventContentMgr("EventContentMgr");

}  // namespace
}  // namespace tenfold
