#include "heroes/party/TeamColorMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<TeamColorMgr> kTeamColorMgr("TeamColorMgr");

}  // namespace
}  // namespace tenfold
