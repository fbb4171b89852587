#pragma once

#include <memory>
#include <string>

#include "host/outside/Outside.h"

namespace tenfold {

class DataFolder;

// A stand-in for every outside service, so that nothing leaves the machine. It is Service<Outside>() while it lives.
// Reports go to analytics.jsonl in the folder, which must outlive the result.
std::unique_ptr<Outside> MakeLocalOutside(const DataFolder& folder, const std::string& deviceId);

}  // namespace tenfold
