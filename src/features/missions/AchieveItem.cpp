/*
 * Draws one goal of the open tab and claims its reward. SetScreen finds the goal through the
 * sorted list in AchieveMgr and derives the captions, the bar and the button's look from it. That
 * look doubles as state, since Click_Reward goes by the sprite's name. A claim redraws the row and
 * then has AchieveMgr sort the whole list again. Beside this, a routine checks once a second for a
 * goal that completes without any action.
 */
#include "features/missions/AchieveItem.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "features/missions/AchieveMgr.h"
#include "features/missions/Goal.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<AchieveItem> kAchieveItem("AchieveItem");

constexpr int kClaimText = 234;
constexpr int kDoneText = 235;

constexpr std::string_view kClaimableLook = "Btn_nor";
constexpr std::string_view kIdleLook = "Btn_onClick";

}  // namespace

void AchieveItem::Bind(Binder& layout) {
  DynamicScrollItem::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_ProgressBar", _ProgressBar);
  layout.Field("_CheckObj", _CheckObj);
  layout.Field("_RewardIcon", _RewardIcon);
  layout.Field("_Button", _Button);
  layout.Handler("Click_Reward", &AchieveItem::Click_Reward);
}

void AchieveItem::OnEnable() { RestartRoutine("UpdateContents", UpdateContents()); }

void AchieveItem::SetScreen() {
  const AchieveMgr& screen = *AchieveMgr::Instance();
  // _Num is the row's place on screen and _AchieveNum the goal's number. If the sorted list is 4,
  // 0, 2, row 0 shows goal 4.
  _AchieveNum = screen._AchieveList[_Num];
  const int category = screen.GetSelectTab();
  const Goal goal = Goal::Current(category, _AchieveNum);
  const PlayerMgr& player = *PlayerMgr::Instance();
  // For the Normal tab the permanent index takes the place of the claim counter.
  _Checker = category == AchieveType::Normal ? player.GetAchievePermanentIDX(category, _AchieveNum)
                                             : player.GetAchievementChecker(category, _AchieveNum);
  _Type = goal.type;
  _Now = ShownGoalValue(_Type, goal.value);
  _Max = goal.target;

  _RewardIcon->SetSprite(Format("Item{0}", goal.rewardSlot));
  _Label[RewardAmount]->SetText(ToText(goal.rewardAmount));
  _Label[Name]->SetText(Format(goal.name, _Max));
  _Label[Description]->SetText(Format(goal.description, _Max));
  _Label[Progress]->SetText(Format("{0} / {1}", _Now, _Max));
  // Both sides are cast so that the division keeps its fraction: 3 of 10 fills 0.3 of the bar, and
  // the goal counts as reached from 1 upwards.
  _ProgressBar->SetValue(static_cast<float>(_Now) / static_cast<float>(_Max));

  const bool isClaimable = goal.isOpen && _ProgressBar->Value() >= 1;
  // The claim caption shows for a goal still open even if it is not reached yet; only the button's
  // look tells the two apart.
  _Label[State]->SetText(TextOf(goal.isOpen ? kClaimText : kDoneText));
  _Label[State]->SetColor(goal.isOpen ? AchieveMgr::_On_Label_Color : AchieveMgr::_Off_Label_Color);
  _Button->SetSprite(isClaimable ? kClaimableLook : kIdleLook);
  _CheckObj->SetShown(!goal.isOpen);
}

void AchieveItem::Click_Reward() {
  PlayClick();
  // Compares with the look SetScreen chose, so the claim depends on the last redraw. A new sprite
  // for the claimable state must go through kClaimableLook, or clicks are ignored.
  if (_Button->SpriteName() != kClaimableLook) return;
  AchieveMgr& screen = *AchieveMgr::Instance();
  PlayerMgr::Instance()->AddAchievementChecker(screen.GetSelectTab(), _AchieveNum);
  SetScreen();
  screen.Sorting();
}

Routine AchieveItem::UpdateContents() {
  for (;;) {
    const bool isWaiting = AchieveMgr::Instance()->GetSelectTab() == AchieveType::Daily &&
                           _Type == GoalType::HourPlayed && _ProgressBar->Value() < 1;
    // The player's value is asked for only while the row is waiting, and the row is redrawn only
    // when that value is 1. Once the bar is full the row stops asking, though the routine goes on,
    // since the row may later show another goal.
    if (isWaiting && PlayerMgr::Instance()->GetAchievementValue(AchieveType::Daily, _Type) == 1) SetScreen();
    co_await GameSeconds(1);
  }
}

}  // namespace tenfold
