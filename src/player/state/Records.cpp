#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "player/attendance/AttendanceMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

void PlayerMgr::SetFirstAccess(int firstAccess) {
  _FirstAccess = firstAccess;
  if (firstAccess != 1) return;
  if (AttendanceMgr::Instance()) AttendanceMgr::Instance()->_New = true;
  AddGoalProgress(GoalType::DaysLoggedIn, 1);
  GetStoreDaily();
}

void PlayerMgr::SetTutorial(const std::string& name) {
  if (const auto found = _Tutorial.find(name); found != _Tutorial.end()) ++found->second;
}

int PlayerMgr::GetTutorial(const std::string& name) const {
  const auto found = _Tutorial.find(name);
  return found == _Tutorial.end() ? -1 : found->second;
}

void PlayerMgr::AddConnection(int id, bool network) {
  if (!CheckConnection(id)) return;
  _Connection.push_back(id);
  if (network) Network().UpdateConnection(id);
}

bool PlayerMgr::CheckConnection(int id) const { return !_Connection.Contains(id); }

}  // namespace tenfold
