#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The player's name, level and records.
class ProfileMgr : public NormalPopup<ProfileMgr> {
 public:
  void UpdateProfileData() {}
  void SetScreen() {}
};

}  // namespace tenfold
