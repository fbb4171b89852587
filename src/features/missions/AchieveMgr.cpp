#include "features/missions/AchieveMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<AchieveMgr> kAchieveMgr("AchieveMgr");

}  // namespace
}  // namespace tenfold
