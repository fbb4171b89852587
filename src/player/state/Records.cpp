/*
 * Keeps small records of the player: first access, tutorial counters and connections.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "player/attendance/AttendanceMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

void PlayerMgr::SetFirstAccess(int _Data) {
  _FirstAccess = _Data;
  // Only the value 1 opens a new day, which marks attendance, counts a login and mails the daily
  // packages; other values are just stored.
  if (_Data != 1) return;
  AttendanceMgr::Instance()->_New = true;
  AddGoalProgress(GoalType::DaysLoggedIn, 1);
  GetStoreDaily();
}

void PlayerMgr::SetTutorial(const std::string& _TutorialName) {
  // Names not already in _Tutorial are ignored, not added.
  if (const auto found = _Tutorial.find(_TutorialName); found != _Tutorial.end()) ++found->second;
}

int PlayerMgr::GetTutorial(const std::string& _TutorialName) const {
  const auto found = _Tutorial.find(_TutorialName);
  return found == _Tutorial.end() ? -1 : found->second;
}

void PlayerMgr::AddConnection(int _IDX, bool _Network) {
  if (!CheckConnection(_IDX)) return;
  _Connection.push_back(_IDX);
  if (_Network) Network().UpdateConnection(_IDX);
}

// True means the connection is not yet held, which is how AddConnection keeps out duplicates.
bool PlayerMgr::CheckConnection(int _IDX) const { return !_Connection.Contains(_IDX); }

}  // namespace tenfold
