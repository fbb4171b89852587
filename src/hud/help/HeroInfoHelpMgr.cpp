#include "hud/help/HeroInfoHelpMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<HeroInfoHelpMgr> kHeroInfoHelpMgr("HeroInfoHelpMgr");

}  // namespace
}  // namespace tenfold
