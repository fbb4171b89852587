#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/types/Guidance.h"
#include "hud/tutorial/TutorialScript.h"

namespace tenfold::tutorial {

/// Starts with the stage of that number, counted from 0, after exactly that many rebirths.
struct Tutorial {
  std::string_view name;  // As the server records it.
  int stage;
  int rebirths;
  Script (*script)();
  std::optional<TutorialTrackingType> milestone;
};

/// In the order a player meets them. Those that share a stage and a rebirth count form a chain, each leading to the
/// next.
std::span<const Tutorial> AllTutorials();

}  // namespace tenfold::tutorial
