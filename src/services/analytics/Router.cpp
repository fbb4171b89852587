/*
 * Sends a report to the services of the build's region: analytics for Global, the game log and
 * attribution for Taiwan. Global reports normally pass through SystemMgr's queue, whose routine
 * spaces them out, while RouteOnce puts a stored flag in front of Route.
 */
#include "services/analytics/Router.h"

#include "core/device/ConfigMgr.h"
#include "host/outside/Outside.h"
#include "host/platform/Preferences.h"
#include "host/runtime/Service.h"
#include "player/system/SystemMgr.h"
#include "services/analytics/AttributionTokens.h"

namespace tenfold {
namespace analytics {
namespace {

std::string Region() { return ConfigMgr::Instance()->GetCountry(); }

}  // namespace

bool IsReporting() {
  const Outside& outside = Outside::Get();
  // Taiwan reports on Android only; Japan and development hosts do not report at all.
  return Region() != "Japan" && !outside.developmentHost && (outside.android || Region() != "Taiwan");
}

bool IsGlobal() { return Region() == "Global"; }

void Route(const Report& report) {
  if (!IsReporting()) return;
  Outside& outside = Outside::Get();
  if (IsGlobal() && report.queued) {
    SystemMgr::Instance()->TrackerSend(report.event, report.parameters);
  } else if (IsGlobal()) {
    outside.analytics->LogEvent(report.event, report.parameters);
  } else if (Region() == "Taiwan") {
    outside.gameLog->LogConnection(report.content, report.flow);
    const std::string token = AttributionToken(report.token);
    if (!token.empty()) outside.attribution->TrackEvent(token);
  }
}

// A milestone's token doubles as the key of its flag.
void RouteOnce(const Report& report) {
  if (!IsReporting()) return;
  const std::string flag = AttributionToken(report.token);
  Preferences& preferences = Service<Preferences>();
  if (flag.empty() || preferences.GetInt(flag) != 0) return;
  // Set before routing, so a region that Route sends nothing for is still remembered.
  preferences.SetInt(flag, 1);
  Route(report);
}

}  // namespace analytics

void SystemMgr::DeleteTrackerPrefs() {
  // A flag of 0 lets RouteOnce report that milestone again.
  for (const std::string& flag : UserTrackerDeleteList) Service<Preferences>().SetInt(flag, 0);
}

void SystemMgr::TrackerSend(std::string name, EventParameters parameters) {
  // Read before the push, since a queue with something in it means that the routine is already
  // running.
  const bool senderIdle = TrackerEventName.empty();
  TrackerEventName.push(std::move(name));
  TrackerParameter.push(std::move(parameters));
  if (senderIdle) StartRoutine("DelayTrackerSender", DelayTrackerSender());
}

Routine SystemMgr::DelayTrackerSender() {
  constexpr double kSecondsBetweenEvents = 3;
  while (!TrackerEventName.empty()) {
    co_await RealSeconds(kSecondsBetweenEvents);
    Outside::Get().analytics->LogEvent(TrackerEventName.front(), TrackerParameter.front());
    // Popped only after the wait and the send, so TrackerSend cannot start a second routine
    // meanwhile. Three events queued together leave after about 3, 6 and 9 seconds.
    TrackerEventName.pop();
    TrackerParameter.pop();
  }
}

}  // namespace tenfold
