#include "modes/challenge/ChallengeMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<ChallengeMgr> kChallengeMgr("ChallengeMgr");

}  // namespace
}  // namespace tenfold
