#include "heroes/party/HeroListMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<HeroListMgr> kHeroListMgr("HeroListMgr");

}  // namespace
}  // namespace tenfold
