#pragma once

#include <string>

#include "host/platform/Format.h"

// What the fever's reels show.
namespace tenfold {

inline const char* ReelFace(int type) { return type == 1 ? "Icon_fever_01" : "Icon_lose_02"; }
inline std::string ReelMultiplier(int rate) { return Format("x{0}", rate + 1); }

}  // namespace tenfold
