#include "heroes/growth/HeroAndFairyMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<HeroAndFairyMgr> kHeroAndFairyMgr("HeroAndFairyMgr");

}  // namespace
}  // namespace tenfold
