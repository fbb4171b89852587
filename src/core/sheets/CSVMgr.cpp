/*
 * Looks up the player's episode or level, the current month or a random number at each call, and
 * passes it to the plain sheet getters.
 */
#include "core/sheets/CSVMgr.h"

#include "host/runtime/Clock.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<CSVMgr> kCSVMgr("CSVMgr");

}  // namespace

const CSVMgr::Episode& CSVMgr::CurrentEpisode() const { return GetEpisode(PlayerMgr::Instance()->GetEpisodeInTable()); }

int CSVMgr::GetPlayerNeedExp() const { return GetPlayerNeedExp(PlayerMgr::Instance()->GetLv()); }

// The clock's months start at 1 and the table's at 0, so March, month 3, reads entry 2.
const Table<CSVMgr::Attendance>& CSVMgr::CurrentMonth() const {
  return GetAttendanceMonth(Service<WallClock>().Local().month - 1);
}

int CSVMgr::GetUpgrade_ResultID(int _Grade) const {
  const Table<Upgrade_Result>& results = GetUpgrade_Results(_Grade);
  // The draw is even over the rows; a result's odds come from how often it is repeated among them.
  return results[Service<Random>().Int(0, results.Count())]._RewardID;
}

int CSVMgr::GetSecret_StoreNum(int _Tab) const { return Service<Random>().Int(0, GetSecret_StoreCandidateCnt(_Tab)); }

}  // namespace tenfold
