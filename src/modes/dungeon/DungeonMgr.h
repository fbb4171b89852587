#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

// The daily dungeon fight.
class DungeonMgr : public SingleTon<DungeonMgr> {};

}  // namespace tenfold
