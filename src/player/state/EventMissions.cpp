/*
 * Counts the progress of event missions, grants their rewards and tracks which days have something
 * to collect. AddEventValue and CompleteEventCheck both lead to UpdateEventCheckable, which
 * rebuilds the flags that GetEventCheckable and CheckEvent read.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "core/popups/Notices.h"
#include "host/platform/Format.h"
#include "player/state/Reward.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

bool IsAskedForByDay(int type, int today) {
  // Stops at the sheet's last day: with 7 days in the sheet and today at 9, the days 0 to 6 are
  // searched.
  const int lastDay = std::min(today, Csv().GetEventDailyTypeCount() - 1);
  for (int day = 0; day <= lastDay; ++day) {
    if (Csv().GetEventCount(day, type) > 0) return true;
  }
  return false;
}

bool IsGivenByMissions(int kind) {
  return kind == ItemType::Goods || kind == ItemType::HeroPiece || kind == ItemType::Artifact ||
         kind == ItemType::Treasure || kind == ItemType::Exp;
}

}  // namespace

void PlayerMgr::SetEventEndDate(const std::string& _DateText) {
  // A text that cannot be parsed leaves the default date instead of raising an error.
  _EventEndDate = DateTime::TryParse(_DateText).value_or(DateTime{});
}

int PlayerMgr::GetEventValueFromType(int _Type) const {
  // Some goals are derived from other state, and for those the stored counter is not read.
  if (const std::optional<int> derived = DerivedGoalValue(_Type)) return *derived;
  return ToInt(_EventValues[_Type]);
}

int PlayerMgr::GetEventValueFromIDX(int _IDX) const {
  return _IDX < 0 ? -1 : GetEventValueFromType(Csv().GetEventAchivementType(_IDX));
}

void PlayerMgr::AddEventValue(int _Type, double _Value, bool _Cover) {
  // Progress counts only once a day up to today asks for this type; what was done before is not
  // made up for later.
  if (_EventDays <= 0 || !IsAskedForByDay(_Type, _EventDays)) return;
  double& counter = _EventValues[_Type];
  // With a counter of 5 and a value of 3, covering gives 3 and adding gives 8.
  counter = _Cover ? _Value : counter + _Value;
  Network().UpdateEventValue(_Type);
  UpdateEventCheckable();
}

void PlayerMgr::CompleteEventCheck(int _IDX) {
  GrantEventReward(_IDX);
  SetEventCheck(_IDX, true);
  Network().UpdateEventCheck(_IDX);
  AddEventValue(GoalType::EventMissionsCompleted, 1, false);
  // Needed although AddEventValue refreshes the flags too, since that call returns early when no
  // day so far asks for completed missions.
  UpdateEventCheckable();
}

void PlayerMgr::GrantEventReward(int mission) {
  const int kind = Csv().GetEventRewardType(mission);
  const int id = Csv().GetEventRewardIDX(mission);
  const double count = Csv().GetEventRewardCount(mission);
  if (!IsGivenByMissions(kind)) return;
  GrantReward({kind, id, count}, HeroSource::EventMission);
  if (kind == ItemType::Treasure) return ShowNotice(kSentToMailboxText);
  ShowReward(kRewardReceivedText, kind, id, count);
}

void PlayerMgr::UpdateEventCheckable() {
  if (_EventDays <= 0) return;
  // Starts from all false, so a day loses its flag once its last finished mission is collected.
  _EventCheckables.assign(_EventCheckables.size(), false);
  for (int mission = 0; mission < _EventChecks.Count(); ++mission) {
    if (!_EventChecks[mission] && GetEventValueFromIDX(mission) >= Csv().GetEventAchivementValue(mission)) {
      _EventCheckables[Csv().GetEventDailyType(mission)] = true;
    }
  }
}

bool PlayerMgr::GetEventCheckable(int _Day) const {
  // The flags are also set for days still to come, and the comparison with _EventDays hides those.
  return _Day <= _EventDays && _Day < _EventCheckables.Count() && _EventCheckables[_Day];
}

bool PlayerMgr::CheckEvent() const {
  for (int day = 0; day < _EventCheckables.Count(); ++day) {
    if (GetEventCheckable(day)) return true;
  }
  return false;
}

}  // namespace tenfold
