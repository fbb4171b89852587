#include "features/missions/EventMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<EventMgr> kEventMgr("EventMgr");

}  // namespace
}  // namespace tenfold
