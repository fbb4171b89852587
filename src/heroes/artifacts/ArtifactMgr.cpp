#include "heroes/artifacts/ArtifactMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<ArtifactMgr> kArtifactMgr("ArtifactMgr");

}  // namespace
}  // namespace tenfold
