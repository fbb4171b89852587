#include "modes/dungeon/DungeonContentMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<DungeonContentMgr> kDungeonContentMgr("DungeonContentMgr");

}  // namespace
}  // namespace tenfold
