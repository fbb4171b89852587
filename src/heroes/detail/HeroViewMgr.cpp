/*
 * Registers the hero book under the name its layout uses.
 */
#include "heroes/detail/HeroViewMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<HeroViewMgr> kHeroViewMgr("HeroViewMgr");

}  // namespace
}  // namespace tenfold
