/*
 * Opens and closes the screens that the bar's buttons lead to. Most handlers first call
 * Click_Close to reset the bar, then SelectMenu notes the pressed button and the screen to host,
 * and RaisePanel starts the slide. The hosted screen opens only when the slide ends, in
 * BottomBackgroundEnd. The hero list and the store skip the panel and open at once. Click_Close
 * must come before a new selection, because it clears the noted screen and reverses the tween of
 * the button noted last.
 */
#include <utility>

#include "core/base/PopupMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/sheets/TextLookup.h"
#include "features/hub/ContentsMgr.h"
#include "features/missions/EventMgr.h"
#include "features/missions/QuestMgr.h"
#include "features/store/StoreMgr.h"
#include "heroes/artifacts/EquipMgr.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "heroes/party/HeroListMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Object.h"
#include "host/ui/Tween.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/arena/ColosseumInfoMgr.h"
#include "modes/challenge/ChallengeMgr.h"
#include "modes/tower/TowerInfoMgr.h"
#include "player/rebirth/RebirthMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

constexpr int kSummonTab = 2;
constexpr int kBoostTab = 3;
constexpr int kBossStage = 9;  // the tenth of a run

}  // namespace

// ---- The panel ----

void BottomUIMgr::SelectMenu(LeftMenuButton button, BottomBackgroundType type, bool dim) {
  _selectedBottmButton = button;
  _bottomBackgroundType = type;
  DimStage(dim);
  buttonTweenScals[button]->PlayForward();
}

// The order matters: ShowStageButtons reads the backdrop set just before it, and
// SetUserSkillButton reads the OnlyStageObjects that ShowStageButtons sets.
void BottomUIMgr::DimStage(bool dim) {
  ShowMenuBlackBG(dim);
  ShowStageButtons(!dim && IsOnStage());
  ShowUserSkillButton(!dim);
}

void BottomUIMgr::ShowMenuBlackBG(bool show) { subMenuBlackBG->SetShown(show); }

void BottomUIMgr::ShowStageButtons(bool show) {
  // The backdrop wins, so a SetScreen that runs under a dimmed panel does not bring the buttons
  // back over it.
  const bool shown = show && !subMenuBlackBG->IsShown();
  for (const Ref<Tween>& button : buttonTweenScals) button->Owner().SetShown(shown);
  objects[Objects::OnlyStageObjects]->SetShown(shown);
  objects[Objects::StageInfoUIs]->SetShown(shown);
}

void BottomUIMgr::RaisePanel() {
  PopupMgr::Instance()->AddPopup(Owner());  // The back key lowers the panel, but never hides the bar.
  objects[Objects::PanelFrame]->SetShown(true);
  bgTweenPos->PlayForward();
}

void BottomUIMgr::OpenBottomUIWithOutShow(LeftMenuButton button) {
  _selectedBottmButton = button;
  // Only the coming rise is affected, as BottomBackgroundEnd sets the flag back to true.
  _isShow = false;
  buttonTweenScals[button]->PlayForward();
  RaisePanel();
}

void BottomUIMgr::BottomBackgroundEnd() {
  // One handler serves both directions of the slide. _showState changes only here, so during a
  // slide it still tells where the panel came from.
  if (bgTweenPos->IsForward()) {
    // Reads the flag and resets it in one step: a rise begun by OpenBottomUIWithOutShow opens
    // nothing, and the next one opens its screen again.
    if (std::exchange(_isShow, true)) OpenHostedScreen();
    _showState = ShowState::Up;
  } else {
    objects[Objects::PanelFrame]->SetShown(false);
    _showState = ShowState::Down;
  }
}

void BottomUIMgr::OpenHostedScreen() {
  switch (_bottomBackgroundType) {
    case BottomBackgroundType::HeroAndFairy:
      return HeroAndFairyMgr::Instance()->Show();
    case BottomBackgroundType::Equip:
      return EquipMgr::Instance()->Show();
    case BottomBackgroundType::Challenge:
      return ChallengeMgr::Instance()->Show();
    case BottomBackgroundType::ColosseumInfo:
      return ColosseumInfoMgr::Instance()->Show();
    case BottomBackgroundType::TowerInfo:
      return TowerInfoMgr::Instance()->Show();
    case BottomBackgroundType::None:
      return;
  }
}

// Also runs when nothing is open, since most menu buttons begin with it.
void BottomUIMgr::Click_Close() {
  DimStage(false);
  if (IsOnStage() && QuestMgr::Instance()) QuestMgr::Instance()->Close();
  // After DimStage, which may have brought the temple skill back and so changed where the boss
  // button belongs.
  if (PlayerMgr::Instance()->GetStageInEpisode() == kBossStage) PlaceBossButton();
  _bottomBackgroundType = BottomBackgroundType::None;
  buttonTweenScals[_selectedBottmButton]->PlayReverse();
  CloseCurOpenMgr();
  PopupMgr::Instance()->RemovePopup(Owner());
  bgTweenPos->PlayReverse();
}

void BottomUIMgr::CloseCurOpenMgr() {
  CurUICloseAction();
  // Cleared once called, so that the next Click_Close does not close the same screens again.
  CurUICloseAction.Clear();
}

void BottomUIMgr::Click_SideBlackBG() {
  // While the side menu refuses to fold, the tap does nothing and the panel stays too.
  if (FoldSideMenu()) Click_Close();
}

// ---- The menu buttons ----

void BottomUIMgr::Click_Artifact() {
  PlayClick();
  Click_Close();
  SelectMenu(LeftMenuButton::Artifact, BottomBackgroundType::Equip, true);
  RaisePanel();
}

void BottomUIMgr::Click_Hero() {
  PlayClick();
  Click_Close();
  SelectMenu(LeftMenuButton::Hero, BottomBackgroundType::None, false);
  HeroListMgr::Instance()->Show(PartyType::Normal);
}

void BottomUIMgr::Click_Temple() {
  PlayClick();
  Click_Close();
  SystemMgr::Instance()->MoveScene("Temple", false);
}

void BottomUIMgr::Click_Challenge() {
  PlayClick();
  Click_Close();
  SelectMenu(LeftMenuButton::Challenge, BottomBackgroundType::Challenge, true);
  RaisePanel();
}

void BottomUIMgr::Click_Store() {
  PlayClick();
  Click_Close();
  SelectMenu(LeftMenuButton::Store, BottomBackgroundType::None, false);
  StoreMgr::Instance()->Show(StoreType::CashShop, 0);
}

void BottomUIMgr::Click_TutorialGachaStore() {
  PlayClick();
  Click_Close();
  SelectMenu(LeftMenuButton::Store, BottomBackgroundType::None, false);
  StoreMgr::Instance()->_IsGachaFree = true;
  StoreMgr::Instance()->Show(StoreType::DiaShop, kSummonTab);
}

void BottomUIMgr::Click_Tower() {
  Click_Close();
  // The tower has no entry in LeftMenuButton, so the Challenge button is the one marked.
  SelectMenu(LeftMenuButton::Challenge, BottomBackgroundType::TowerInfo, false);
  RaisePanel();
}

void BottomUIMgr::Click_Face() {
  PlayClick();
  // A second tap on a face leaves the open screen alone instead of lowering and raising the panel.
  if (_bottomBackgroundType == BottomBackgroundType::HeroAndFairy) return;
  Click_Close();
  // Set directly, not through SelectMenu, as no menu button belongs to this screen.
  // _selectedBottmButton keeps its former value.
  _bottomBackgroundType = BottomBackgroundType::HeroAndFairy;
  DimStage(true);
  RaisePanel();
}

void BottomUIMgr::Click_Rebirth() {
  constexpr int kOpensAtStageText = 1633;
  constexpr int kRebirthStage = 50;
  PlayClick();
  Click_Close();
  // The flag alone decides. kRebirthStage only fills in the message, so the two have to be kept in
  // step by hand.
  if (PlayerMgr::Instance()->GetEnableResurrection()) return RebirthMgr::Instance()->Show();
  OneButtonMgr::Instance()->Show({}, kOkText, Format(TextOf(kOpensAtStageText), kRebirthStage));
}

void BottomUIMgr::Click_Contents() {
  PlayClick();
  Click_Close();
  ContentsMgr::Instance()->Show();
}

void BottomUIMgr::Click_Event() {
  PlayClick();
  Click_Close();
  EventMgr::Instance()->Show();
}

void BottomUIMgr::Click_Auto() {
  PlayClick();
  // Goes by the marker, not by the expiry time: as long as the boost is marked as running, a tap
  // does not lead to the store. Click_Double does the same.
  if (!objects[Objects::AutoSkillEffect]->IsShown()) StoreMgr::Instance()->Show(StoreType::DiaShop, kBoostTab);
}

void BottomUIMgr::Click_Double() {
  PlayClick();
  if (!objects[Objects::SpeedEffect]->IsShown()) StoreMgr::Instance()->Show(StoreType::DiaShop, kBoostTab);
}

}  // namespace tenfold
