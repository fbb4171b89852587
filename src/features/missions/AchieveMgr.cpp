/*
 * Runs the goal list with its three tabs, its order and the claiming of everything at once.
 * Choosing a tab leads through OnOffTab to GetList, which lists the tab's goal numbers, and on to
 * Sorting, which orders them, redraws the rows and works out what can be claimed. The rows read
 * _AchieveList and _SelectTab while they draw, so both must be settled before the scroll is shown.
 * A claim, whether of one goal or of all, ends in Sorting again.
 */
#include "features/missions/AchieveMgr.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/Tabs.h"
#include "features/missions/AchieveItem.h"
#include "features/missions/Goal.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/shared/ModeMenu.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<AchieveMgr> kAchieveMgr("AchieveMgr");

constexpr int kTitleText = 228;
constexpr int kReceiveAllText = 224;
constexpr int kResetNoteText = 229;
constexpr int kDailyText = 231;
constexpr int kWeeklyText = 232;
constexpr int kNormalText = 233;

}  // namespace

void AchieveMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Button", _Button);
  for (int tab = 0; tab < kAchieveTypeCount; ++tab) {
    layout.Field(Format("tab{0}", tab), _MainTab[tab]._Sprite);
    layout.Field(Format("caption{0}", tab), _MainTab[tab]._Label);
    layout.Field(Format("alarm{0}", tab), _MainTab[tab]._Alarm);
  }
  layout.Handler("Tab_Daily", &AchieveMgr::Tab_Daily);
  layout.Handler("Tab_Weekly", &AchieveMgr::Tab_Weekly);
  layout.Handler("Tab_Normal", &AchieveMgr::Tab_Normal);
  layout.Handler("Click_ReceiveAll", &AchieveMgr::Click_ReceiveAll);
  layout.Handler("Click_Close", &AchieveMgr::Click_Close);
}

void AchieveMgr::Show() {
  Open();
  SetScreen();
}

void AchieveMgr::SetScreen() {
  _Label[Title]->SetText(TextOf(kTitleText));
  _Label[ReceiveAll]->SetText(TextOf(kReceiveAllText));
  _MainTab[AchieveType::Daily]._Label->SetText(TextOf(kDailyText));
  _MainTab[AchieveType::Weekly]._Label->SetText(TextOf(kWeeklyText));
  _MainTab[AchieveType::Normal]._Label->SetText(TextOf(kNormalText));
  // Ends on the daily tab, so each opening starts there whatever tab was open last; this call also
  // fills the list.
  Tab_Daily();
}

void AchieveMgr::OnOffTab(AchieveType tab) {
  PlayClick();
  // The old tab is switched off before the new one is switched on. When both are the same, as on a
  // first opening with Daily already selected, the tab still ends up on.
  ShowTab(*_MainTab[_SelectTab]._Sprite, false);
  _MainTab[_SelectTab]._Label->SetColor(_On_Label_Color);
  _SelectTab = tab;
  ShowTab(*_MainTab[_SelectTab]._Sprite, true);
  _Label[Note]->SetText(tab == AchieveType::Normal ? "" : TextOf(kResetNoteText));
  GetList();
  Sorting();
}

void AchieveMgr::GetList() {
  _AchieveList.resize(CSVMgr::Instance()->GetAchievementOrderCnt(_SelectTab));
  // Starts again from the plain numbers, so that 4 goals give 0, 1, 2, 3 and nothing of the
  // previous tab's order remains.
  std::iota(_AchieveList.begin(), _AchieveList.end(), 0);
}

int AchieveMgr::AchieveCompare::Compare(int x, int y) const {
  const auto rank = [this](int number) {
    const Goal goal = Goal::Current(category, number);
    // The tuple is compared from left to right, so the order number matters only between goals
    // alike in the first two. An open and reached goal (true, true, 5) leads an open one (true,
    // false, 9), which leads a closed one (false, true, 9).
    return std::tuple(goal.isOpen, goal.value >= goal.target,
                      CSVMgr::Instance()->GetAchievementOrderNum(category, number));
  };
  // The operands are swapped to sort the highest rank first: a higher rank for x gives a negative
  // result, which makes x lead.
  const auto order = rank(y) <=> rank(x);
  return (order > 0) - (order < 0);
}

void AchieveMgr::Sorting() {
  std::ranges::sort(_AchieveList, AchieveCompare{_SelectTab});
  // Has to follow the sort, as each row looks up its goal by position when it is drawn.
  SetList();
  ActiveReceiveAll();
}

void AchieveMgr::SetList() { _DynamicScroll[0]->ShowFromStart(_AchieveList.Count()); }

void AchieveMgr::ActiveReceiveAll() {
  // Holds the claimable goals of the open tab only, so it is rebuilt after each tab change and
  // each claim, both of which pass through Sorting.
  _ReceiveList.clear();
  for (int position = 0; position < _AchieveList.Count(); ++position) {
    const int number = CSVMgr::Instance()->GetAchievementOrderNum(_SelectTab, position);
    if (PlayerMgr::Instance()->IsAchievementClaimable(_SelectTab, number)) _ReceiveList.push_back(number);
  }
  SetMainButton(*_Button, !_ReceiveList.empty());
  _Label[ReceiveAll]->SetColor(_ReceiveList.empty() ? _Off_Label_Color : _On_Label_Color);
}

void AchieveMgr::Click_ReceiveAll() {
  PlayClick();
  if (_ReceiveList.empty()) return;
  // Sorting waits until this loop is over because it clears and refills _ReceiveList, which the
  // loop is still walking.
  for (const int number : _ReceiveList) PlayerMgr::Instance()->AddAchievementChecker(_SelectTab, number);
  ShowNotice(kRewardReceivedText);
  Sorting();
}

void AchieveMgr::Click_Close() {
  PlayClick();
  Close();
}

void AchieveMgr::SetAlarm(const Array<bool, kAchieveTypeCount>& isAlarm) {
  for (int tab = 0; tab < kAchieveTypeCount; ++tab) _MainTab[tab]._Alarm->SetShown(isAlarm[tab]);
  // The menu bar has one alarm for all the tabs: a single true, as in false, true, false, is
  // enough to light it.
  BottomUIMgr::Instance()->SetAchieveAlarm(std::ranges::count(isAlarm, true) > 0);
}

AchieveItem* AchieveMgr::GetAchieveItem(int position) const {
  return static_cast<AchieveItem*>(_DynamicScroll[0]->GetItem(position));
}

Object& AchieveMgr::GetNormalAchieveTabTr() const { return _MainTab[AchieveType::Normal]._Sprite->Owner(); }

}  // namespace tenfold
