#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Abilities.h"

namespace tenfold {

// The menu bar under every battle scene.
class BottomUIMgr : public NormalPopup<BottomUIMgr> {
 public:
  void Click_Boss() {}
  void Click_SideBlackBG() {}
  void SetSkillCoolFill(float) {}
  void SetUserSkillButton(TempleType, int /*grade*/) {}
  void SurrenderActive(bool) {}
  void Show() {}
  void LabelSetting() {}
  void Click_Close() {}
};

}  // namespace tenfold
