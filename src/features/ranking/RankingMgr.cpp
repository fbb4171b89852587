#include "features/ranking/RankingMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<RankingMgr> kRankingMgr("RankingMgr");

}  // namespace
}  // namespace tenfold
