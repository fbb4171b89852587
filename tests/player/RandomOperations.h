#pragma once

namespace tenfold {

/// Changes the logged-in player by one operation picked at random, within the limits that the screens would observe.
void ApplyRandomOperation();

}  // namespace tenfold
