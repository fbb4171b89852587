#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// Draws by the sheet's weights. The game itself charges for the draw and grants what it yields.
Json SelectGacha(Context& context, const Request& request);

}  // namespace tenfold::server
