#pragma once

#include <string>
#include <vector>

#include "host/platform/Image.h"

namespace tenfold {

class Session;

/// What the drawn picture shows a player, measured from its pixels and from the world the camera looks into.
namespace sight {

/// Draws the screen as it stands, and once more without its texts and once without the particles among its widgets,
/// then lists text that reads too faintly against what lies around its letters, text with particles on or beside its
/// letters, and a camera that stands inside a model. Returns the picture as drawn.
Image Look(Session& session, std::vector<std::string>& faults);

}  // namespace sight
}  // namespace tenfold
