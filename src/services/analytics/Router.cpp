#include "services/analytics/Router.h"

#include "common/SheetReader.h"
#include "core/device/ConfigMgr.h"
#include "host/outside/Outside.h"
#include "host/platform/Preferences.h"
#include "host/platform/ResourceStore.h"
#include "host/runtime/Service.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace analytics {
namespace {

enum TokenColumn { kName, kToken, kOnceOnly };

SheetReader TokenList() {
  constexpr std::string_view kPath = "CSV/AttributionToken";
  return SheetReader(kPath, Service<ResourceStore>().Text(kPath).value_or(""));
}

std::string Region() { return ConfigMgr::Instance()->GetCountry(); }

}  // namespace

std::string AttributionToken(std::string_view name) {
  for (const SheetRow& row : TokenList()) {
    if (row.Text(kName) == name) return std::string(row.Text(kToken));
  }
  return {};
}

bool IsReporting() {
  const Outside& outside = Outside::Get();
  return Region() != "Japan" && !outside.development_host && (outside.android || Region() != "Taiwan");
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
    outside.game_log->LogConnection(report.content, report.flow);
    if (const std::string token = AttributionToken(report.token); !token.empty())
      outside.attribution->TrackEvent(token);
  }
}

// A milestone's token doubles as the key of its flag.
void RouteOnce(const Report& report) {
  if (!IsReporting()) return;
  const std::string flag = AttributionToken(report.token);
  Preferences& preferences = Service<Preferences>();
  if (flag.empty() || preferences.GetInt(flag) != 0) return;
  preferences.SetInt(flag, 1);
  Route(report);
}

}  // namespace analytics

void SystemMgr::DeleteTrackerPrefs() {
  for (const SheetRow& row : analytics::TokenList()) {
    if (row.Int(analytics::kOnceOnly) != 0) Service<Preferences>().SetInt(row.Text(analytics::kToken), 0);
  }
}

void SystemMgr::TrackerSend(std::string name, EventParameters parameters) {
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
    TrackerEventName.pop();
    TrackerParameter.pop();
  }
}

}  // namespace tenfold
