#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

/// The scene that opens a new player's story.
class PrologueMgr final : public SingleTon<PrologueMgr> {
 public:
  void OnStart() override;
};

}  // namespace tenfold
