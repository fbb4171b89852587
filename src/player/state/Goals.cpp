/*
 * Counts progress towards daily, weekly and permanent goals, decides which can be claimed and pays
 * their rewards. Progress enters through AddGoalProgress or the two record methods, which pass it
 * on to the achievement counters and the event counters. Each change of an achievement counter and
 * each claim ends in UpdateAchiveCheck, which refreshes the flags per category and hands them to
 * the alarm. Permanent goals are chains of sheet rows, and the number of claims made says which
 * row is current.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "core/popups/Notices.h"
#include "features/missions/AchieveMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

bool HasGoalOfType(int category, int type) {
  const int row = category == AchieveType::Normal ? Csv().AchievePermanentHasType(type)
                                                  : Csv().AchievePeriodHasType(category, type);
  return row >= 0;
}

}  // namespace

// Some kinds of goal are never counted, because the state itself says how far they are.
std::optional<int> PlayerMgr::DerivedGoalValue(int type) const {
  switch (type) {
    case GoalType::Rebirths:
      return _Resurrection;
    case GoalType::HeroesOwned:
      return HeroCnt(-1, RaceType::All, ClassType::All);
    case GoalType::HeroesAtAwakening4:
      return HeroAwakenCnt(4);
    case GoalType::HeroesAtAwakening5:
      return HeroAwakenCnt(5);
    case GoalType::PlayerLevel:
      return _Lv + 1;
    case GoalType::HeroGradeSum:
      return SumHeroGrade();
    default:
      return std::nullopt;
  }
}

double PlayerMgr::GetAchievementValue(int category, int type) const {
  // A derived value wins over whatever the counter holds, and is the same in each category.
  if (const std::optional<int> derived = DerivedGoalValue(type)) return *derived;
  return _AchievementValue[category][type];
}

void PlayerMgr::AddAchievementValue(int _Type, double _Value, bool _Cover) {
  for (int category = 0; category < kAchieveTypeCount; ++category) {
    // A category without such a goal is skipped, so its counter stays as it is and no write is
    // queued for it.
    if (!HasGoalOfType(category, _Type)) continue;
    double& counter = _AchievementValue[category][_Type];
    counter = _Cover ? _Value : counter + _Value;
    Network().UpdateAchievementValue(category, _Type);
  }
  UpdateAchiveCheck();
}

void PlayerMgr::AddGoalProgress(int type, double amount) {
  AddAchievementValue(type, amount, false);
  AddEventValue(type, amount, false);
}

void PlayerMgr::RecordBest(int type, int value) {
  // A tie is written again here, unlike in RecordIfBeaten. The permanent record alone decides, but
  // the write covers each category that has a goal of this type.
  if (GetAchievementValue(AchieveType::Normal, type) <= value) AddAchievementValue(type, value, true);
  if (GetEventValueFromType(type) <= value) AddEventValue(type, value, true);
}

void PlayerMgr::RecordIfBeaten(int category, int type, int value) {
  if (GetAchievementValue(category, type) < value) AddAchievementValue(type, value, true);
  if (GetEventValueFromType(type) < value) AddEventValue(type, value, true);
}

int PlayerMgr::GetAchievePermanentIDX(int _Category, int _Num) const {
  int step = Csv().GetAchievePermanatStart(_Num);
  // Walks one row for each claim and stops at the row that has no next. In a chain of rows 10, 11
  // and 12, no claims give 10, one gives 11, and two or more give 12.
  for (int claims = GetAchievementChecker(_Category, _Num); claims > 0; --claims) {
    const int next = Csv().GetAchievePermanentNext(step);
    if (next < 0) break;
    step = next;
  }
  return step;
}

bool PlayerMgr::IsAchievementClaimable(int _Category, int _Num) const {
  CSVMgr& sheets = Csv();
  const auto reached = [&](int type, double target) {
    return ShownGoalValue(type, GetAchievementValue(_Category, type)) >= target;
  };
  if (_Category != AchieveType::Normal) {
    // A daily or weekly goal pays once, so a claim count other than 0 rules it out. A chain needs
    // no such test, because each claim moves it on to another row.
    return GetAchievementChecker(_Category, _Num) == 0 &&
           reached(sheets.GetAchievePeriodType(_Category, _Num), sheets.GetAchievePeriodValue(_Category, _Num));
  }
  // A chain's last row only marks its end.
  const int step = GetAchievePermanentIDX(_Category, _Num);
  return sheets.GetAchievePermanentNext(step) >= 0 &&
         reached(sheets.GetAchievePermanentType(step), sheets.GetAchievePermanentValue(step));
}

void PlayerMgr::AddAchievementChecker(int _Category, int _Num) {
  if (_Category == AchieveType::Daily) AddGoalProgress(GoalType::DailyGoalsClaimed, 1);

  CSVMgr& sheets = Csv();
  const bool chain = _Category == AchieveType::Normal;
  // The row must be found before the claim count goes up. Looked up afterwards, it would be the
  // chain's next step, and the player would get that reward instead.
  const int row = chain ? GetAchievePermanentIDX(_Category, _Num) : _Num;
  const int slot =
      chain ? sheets.GetAchievePermanentRewardType(row) : sheets.GetAchievePeriodRewardType(_Category, row);
  const double amount =
      chain ? sheets.GetAchievePermanentRewardValue(row) : sheets.GetAchievePeriodRewardValue(_Category, row);

  ++_AchievementChecker[_Category][_Num];
  AddResource(slot, amount, true);
  Network().UpdateAchievementChecker(_Category, _Num);
  ShowReward(kRewardReceivedText, ItemType::Goods, slot, amount);
  // Needed after the count has changed, so that a goal just claimed stops raising the alarm, or
  // the chain's next step raises it if that is already reached.
  UpdateAchiveCheck();
}

void PlayerMgr::UpdateAchiveCheck() {
  for (int category = 0; category < kAchieveTypeCount; ++category) {
    bool claimable = false;
    // The search ends at the first claimable goal, since one is enough to set the category's flag.
    for (int goal = 0; goal < AchievementCheckerCnt(category) && !claimable; ++goal) {
      claimable = IsAchievementClaimable(category, goal);
    }
    _AchieveChecks[category] = claimable;
  }
  AchieveMgr::Instance()->SetAlarm(_AchieveChecks);
}

bool PlayerMgr::CheckAchieve() const { return std::ranges::count(_AchieveChecks, true) > 0; }

void PlayerMgr::SetQuest(int _Num, bool _Network) {
  _Quest += _Num;
  if (_Network) Network().UpdatePlayerQuest();
}

}  // namespace tenfold
