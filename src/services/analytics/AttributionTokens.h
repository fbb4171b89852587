#pragma once

#include <string>
#include <string_view>

#include "host/runtime/List.h"

/// The deployment's list of the codes by which the attribution service knows each report.
namespace tenfold::analytics {

/// Empty for a name that has none.
std::string AttributionToken(std::string_view name);

/// Those of the milestones, which a device reports only once.
List<std::string> OnceOnlyTokens();

}  // namespace tenfold::analytics
