#pragma once

#include "core/sheets/CSVMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/system/SystemMgr.h"

/// Short names for the three services that nearly every rule of the player state calls.
namespace tenfold::state_services {

inline CSVMgr& Csv() { return *CSVMgr::Instance(); }
inline NetworkMgr& Network() { return *NetworkMgr::Instance(); }
inline double Now() { return SystemMgr::GetTimestamp(); }

}  // namespace tenfold::state_services
