#pragma once

#include <string>

#include "host/outside/Reporting.h"

/// Decides, by the build's region, which outside service hears of something that happened in the game.
namespace tenfold::analytics {

/// One happening, as each of the services wants it.
struct Report {
  std::string event;  // for the analytics service, with the parameters
  EventParameters parameters;
  std::string content;          // for the game log
  std::string token = content;  // the name of its attribution token
  GameLogService::Flow flow = GameLogService::Flow::Inward;
  bool queued = true;
};

/// False where nothing may be reported or remembered at all.
bool IsReporting();
/// Whether reports go to the analytics service, rather than to the regional services or nowhere.
bool IsGlobal();

void Route(const Report& report);
/// For milestones: the device remembers the report, also in a region that sends nothing, and never repeats it.
void RouteOnce(const Report& report);

}  // namespace tenfold::analytics
