/*
 * Slides the side menu in and out, opens its entries and gathers their alarms for the top bar.
 * Each entry goes through LeaveSideMenu, which folds the menu and closes the panel before the new
 * screen opens. Where there is a top bar, StageUIMgr decides whether the menu may fold.
 */
#include <algorithm>

#include "core/device/ResourceMgr.h"
#include "features/mail/MailMgr.h"
#include "features/missions/AchieveMgr.h"
#include "features/options/OptionMgr.h"
#include "features/ranking/RankingMgr.h"
#include "host/runtime/Object.h"
#include "host/ui/Tween.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/bars/StageUIMgr.h"
#include "hud/help/HeroInfoHelpMgr.h"
#include "player/attendance/AttendanceMgr.h"

namespace tenfold {

void BottomUIMgr::SetTweenSideMenu(bool show) {
  // Stays true until EndOfSubMenuTween, so others can tell that the menu is on the move.
  _movingExpandMenus = true;
  objects[Objects::BlackBackBG]->SetShown(show);
  if (show) {
    // Shown before the slide begins. On the way back the frame is hidden only at the end of the
    // slide, or it would vanish at once.
    objects[Objects::SideMenuFrame]->SetShown(true);
    twSubMenu->PlayForward();
  } else {
    twSubMenu->PlayReverse();
  }
}

void BottomUIMgr::EndOfSubMenuTween() {
  _movingExpandMenus = false;
  objects[Objects::SideMenuFrame]->SetShown(twSubMenu->IsForward());
}

// The menu may have stayed open into a scene that has no top bar.
bool BottomUIMgr::FoldSideMenu() {
  if (StageUIMgr::Instance()) return StageUIMgr::Instance()->HideExpandMenus();
  SetTweenSideMenu(false);
  return true;
}

// How each of its entries begins. False while the menu is still sliding open.
bool BottomUIMgr::LeaveSideMenu() {
  // Folding comes first: if it is refused, there is no click sound and the panel stays open.
  if (!FoldSideMenu()) return false;
  PlayClick();
  Click_Close();
  return true;
}

void BottomUIMgr::Click_Mail() {
  if (LeaveSideMenu()) MailMgr::Instance()->Show();
}

void BottomUIMgr::Click_Attendance() {
  if (LeaveSideMenu()) AttendanceMgr::Instance()->Show();
}

void BottomUIMgr::Click_Achievement() {
  if (LeaveSideMenu()) AchieveMgr::Instance()->Show();
}

void BottomUIMgr::Click_Rank() {
  if (LeaveSideMenu()) RankingMgr::Instance()->Show(RankingType::Stage);
}

void BottomUIMgr::Click_Option() {
  if (LeaveSideMenu()) OptionMgr::Instance()->Show();
}

void BottomUIMgr::Click_Help() {
  if (LeaveSideMenu()) HeroInfoHelpMgr::Instance()->Show(HelpInfoType::Grade);
}

void BottomUIMgr::SetMailAlarm(bool isActive) {
  subMenuAlarms[SubMenuAlarm::Mail]->SetShown(isActive);
  SetSubMenuAlarm();
}

void BottomUIMgr::SetAchieveAlarm(bool isActive) {
  subMenuAlarms[SubMenuAlarm::Achievement]->SetShown(isActive);
  SetSubMenuAlarm();
}

void BottomUIMgr::SetSubMenuAlarm() {
  // The shown state of the alarm pictures is the only record, so each must be set before this is
  // called. One alarm going off leaves the sum on if the other still shows.
  const bool isAnyOn = std::ranges::any_of(subMenuAlarms, [](const Ref<Object>& alarm) { return alarm->IsShown(); });
  if (StageUIMgr::Instance()) StageUIMgr::Instance()->SetSubMenuAlarm(isAnyOn);
}

}  // namespace tenfold
