#pragma once

#include <string_view>

#include "core/base/SingleTon.h"

namespace tenfold {

// The door to the game's templates, pictures and sounds.
class ResourceMgr : public SingleTon<ResourceMgr> {
 public:
  void PlaySound(std::string_view /*type*/, int /*number*/) {}
  void StopSound(std::string_view /*type*/, int /*number*/) {}
  void SetSound(std::string_view /*type*/) {}
  bool CheckSound(std::string_view /*type*/, int /*number*/) const { return false; }
};

}  // namespace tenfold
