/*
 * Counts the player's rechargeable items and refills them by comparing stored times with the
 * clock. UpdateContents wakes once per game second and does its work only while _CheckTime is set.
 * An item's count and the start of its period share one index in _ChargedItem and _ChargedTime,
 * and using, refilling or resetting an item also notifies the network manager.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include <cmath>
#include "core/device/PrefsMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

// An empty list reads as 0, and as -1 for the time, so the getters work before the lists are
// filled. SetChargedItem needs them filled.
int PlayerMgr::GetChargedItem(int _Num) const { return _ChargedItem.empty() ? 0 : _ChargedItem[_Num]; }

double PlayerMgr::GetChargedTime(int _Num) const { return _ChargedTime.empty() ? -1 : _ChargedTime[_Num]; }

void PlayerMgr::SetChargedItem(int _Num, int _Cnt, double _Time) {
  _ChargedItem[_Num] = _Cnt;
  _ChargedTime[_Num] = _Time;
}

void PlayerMgr::AddChargedItem(int _Num, int _Cnt, double _Time) {
  SetChargedItem(_Num, GetChargedItem(_Num) + _Cnt, _Time);
  Network().UpdateChargedItem(_Num);
}

// The refill period starts with the first ticket taken from a full stock.
void PlayerMgr::UseChargedItem(int _Num) {
  const bool full = GetChargedItem(_Num) == Csv().GetChargedItemMax(_Num);
  // Below a full stock the old start is passed back in, so using a ticket does not restart a
  // period that is under way.
  AddChargedItem(_Num, -1, full ? Now() : GetChargedTime(_Num));
}

void PlayerMgr::ResetChargedItem(int _Num) {
  SetChargedItem(_Num, Csv().GetChargedItemMax(_Num), Now());
  Network().UpdateChargedItem(_Num);
}

// Every rule here compares absolute times, so it does not matter that the play speed quickens the tick.
Routine PlayerMgr::UpdateContents() {
  bool limitsLoaded = false;
  for (;;) {
    if (_CheckTime) {
      CountFirstHour();
      const double now = Now();
      CheckExploration(now);
      RefillTickets(now);
      // std::exchange returns the old flag, so the load happens once per run of this routine, on
      // the first pass with _CheckTime set.
      if (!std::exchange(limitsLoaded, true)) PrefsMgr::Instance()->LoadLimitedNormalItemData();
    }
    co_await GameSeconds(1);
  }
}

void PlayerMgr::CountFirstHour() {
  constexpr double kHour = 3600;
  if (GameClock().RealNow() >= kHour && GetAchievementValue(AchieveType::Daily, GoalType::HourPlayed) == 0) {
    AddGoalProgress(GoalType::HourPlayed, 1);
  }
}

void PlayerMgr::RefillTickets(double now) {
  for (int item = 0; item < _ChargedItem.Count(); ++item) {
    if (item == ChargedItemType::ColosseumTicket) {
      const float haste = GetPlayerSkillBuff(AbilityType::ReduceColosseumWaitTimeRate);
      // The buff counts thousandths: 250 gives a rate of 1.25. The floor of 0 keeps a buff below
      // -1000 from making time run backwards.
      RegenerateTickets(item, now, std::max(0.0f, (haste + 1000) * 0.001f));
    } else if (item == ChargedItemType::RaidTicket) {
      RegenerateTickets(item, now, 1);
    } else if (_ChargedItem[item] <= 0 && now >= _ChargedTime[item] + Csv().GetChargedItemTime(item)) {
      // Other items wait until none are left and then return to the maximum in one go.
      AddChargedItem(item, Csv().GetChargedItemMax(item), now);
    }
  }
}

// One ticket a period while there is room. The unfinished part of a period carries over.
void PlayerMgr::RegenerateTickets(int item, double now, double rate) {
  const int room = Csv().GetChargedItemMax(item) - _ChargedItem[item];
  const double period = Csv().GetChargedItemTime(item);
  const double waited = (now - _ChargedTime[item]) * rate;
  const int earned = ToInt(waited / period);
  // At rate 1, with a period of 600, 1500 seconds waited and room for 5, two tickets are added and
  // the new start lies 300 seconds back. With no room nothing is written; UseChargedItem sets a
  // fresh start later.
  if (room > 0 && earned > 0) AddChargedItem(item, std::min(earned, room), now - std::fmod(waited, period));
}

}  // namespace tenfold
