#include "features/guild/GuildListMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<GuildListMgr> kGuildListMgr("GuildListMgr");

}  // namespace
}  // namespace tenfold
