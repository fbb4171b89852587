#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The artifact workshop.
class ArtifactMgr : public NormalPopup<ArtifactMgr> {
 public:
  void Show(int /*openArtifact*/) {}
};

}  // namespace tenfold
