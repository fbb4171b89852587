#include "features/missions/QuestMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<QuestMgr> kQuestMgr("QuestMgr");

}  // namespace
}  // namespace tenfold
