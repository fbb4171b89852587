/*
 * Keeps a menu button's on or off state in its sprite name, written by the setters and read back
 * by IsOn, and handles ticket waits and the move into a mode's scene.
 */
#include "modes/shared/ModeMenu.h"

#include <algorithm>

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {

void SetMainButton(Button& button, bool on) { button.SetSprite(on ? "BTN_01_Nor" : "BTN_01_OnClick"); }

void SetMainButton(Button& button, Label& caption, bool on) {
  SetMainButton(button, on);
  caption.SetColor(ThemeColor(on ? "cream" : "mist"));
}

void SetSideButton(Button& button, bool on) { button.SetSprite(on ? "BTN_02_Nor" : "BTN_02_OnClick"); }

// Both pairs of sprites end in "_Nor" for on; a pair named otherwise would read as off.
bool IsOn(const Button& button) { return button.SpriteName().ends_with("_Nor"); }

std::string TimeToNextTicket(ChargedItemType ticket) {
  constexpr int kUnits = 2;
  // An overdue ticket shows one second: due at 100 and read at 130, the -30 is raised to 1.
  const double due = PlayerMgr::Instance()->GetChargedTime(ticket) + CSVMgr::Instance()->GetChargedItemTime(ticket);
  return SystemMgr::GetDateTime(std::max(due - SystemMgr::GetTimestamp(), 1.0), kUnits);
}

void EnterMode(const std::string& scene, bool isTutorial) {
  if (isTutorial) {
    PlayClick();
  } else {
    BottomUIMgr::Instance()->Click_Close();
  }
  SystemMgr::Instance()->MoveScene(scene, false);
}

}  // namespace tenfold
